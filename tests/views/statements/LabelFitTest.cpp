// Every label of every view, on every page, shows its whole text in its box with the fonts that
// ship, for the statement of each form type.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "data/model/CData.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/FormFixtures.h"
#include "views/contracts/IView.h"
#include "views/statements/ViewFactory.h"

namespace {

using namespace Panora93;

// Why the label's text does not fit its box, or nothing when it does.
std::string Misfit(const QLabel& label) {
    QString text = label.text();
    // Empty lines at the end draw nothing.
    while (text.endsWith('\n')) text.chop(1);
    if (text.trimmed().isEmpty() || Qt::mightBeRichText(text)) return {};
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(label.font());
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                              flags | static_cast<int>(label.alignment()), text);
    if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
    return QString("\"%1\" (%2, %3 pt) needs %4 x %5 px in %6 x %7")
        .arg(text, label.font().family())
        .arg(label.font().pointSizeF())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .toStdString();
}

std::string PathOf(const QWidget& widget) {
    std::string path = widget.objectName().toStdString();
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty()) path = up->objectName().toStdString() + "/" + path;
    return path;
}

TEST(LabelFitTest, EveryLabelOfEveryFormShowsItsWholeText) {
    for (const auto& form : viewstest::kFormFixtures) {
        SCOPED_TRACE(form.progId);
        viewstest::FixtureStatement statement(form.fixture);
        QWidget host;
        IView* view = CreateView(form.progId, &host);
        ASSERT_NE(view, nullptr);
        view->AttachData(statement.data());
        host.resize(1200, 900);
        host.show();
        for (std::int16_t page = 0; page < view->PageCount(); ++page) {
            view->ViewPage(page);
            for (const QLabel* label : view->Object()->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(&host)) continue;
                const std::string misfit = Misfit(*label);
                EXPECT_EQ(misfit, "") << PathOf(*label);
            }
        }
        view->DetachData();
    }
}

}  // namespace
