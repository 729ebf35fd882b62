#include "bench/BareLinkDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "app/ButtonPictures.h"
#include "app/WindowParts.h"
#include "app/links/CodeDialogLayout.h"
#include "platform/qt/ControlRow.h"

namespace bench {

namespace {

using platform::MakeControl;

using namespace Quorvan::codedialog;

constexpr int kRowTwips = 240;
constexpr int kShownRows = 12;

class PaintSeen : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

}  // namespace

BareLinkDialog::BareLinkDialog() {
    resize(platform::TwipsToPixels(kDesignSize));
    platform::MakeShape(*this, kTitleShape, Quorvan::kButtonFace);
    MakeControl<QLabel>(*this, kTitleLabel)->setText("T1 - PAYG instalment income");
    auto* grid = MakeControl<QTableView>(*this, kGrid);
    auto* model = new QStandardItemModel(kShownRows, 9, grid);
    for (int row = 0; row < kShownRows; ++row) {
        model->setItem(row, 1, new QStandardItem(QString("4-%1    ").arg(1000 + row)));
        model->setItem(row, 3, new QStandardItem(QString("  Income account %1").arg(row)));
        model->setItem(row, 4, new QStandardItem("$1,234.56  "));
    }
    grid->setModel(model);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(platform::TwipsToPixels(kRowTwips));
    grid->horizontalHeader()->setFixedHeight(platform::TwipsToPixels(kRowTwips));
    for (int column = 0; column < 9; ++column) {
        grid->setColumnWidth(column, platform::TwipsToPixels(kColumnWidths[column]));
        grid->setColumnHidden(column, kColumnWidths[column] == 0);
    }
    platform::MakeShape(*this, kTotalShape, Quorvan::kButtonFace);
    MakeControl<QLabel>(*this, kTotalLabel)->setText("Total T1");
    MakeControl<QLabel>(*this, kTotalValue)->setText("1,234,567");
    const QPixmap pictures[] = {Quorvan::HelpPicture(), Quorvan::SelectAllPicture(),
                                Quorvan::SelectNonePicture()};
    int picture = 0;
    for (const auto* layout : {&kHelpButton, &kAllButton, &kNoneButton}) {
        auto* button = MakeControl<QToolButton>(*this, *layout);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        Quorvan::ShowPicture(*button, pictures[picture++]);
    }
    MakeControl<QPushButton>(*this, kOkButton);
    MakeControl<QPushButton>(*this, kCancelButton);
}

void ShowAndPaint(QWidget& widget) {
    PaintSeen seen;
    widget.installEventFilter(&seen);
    widget.show();
    QElapsedTimer waited;
    waited.start();
    while (!seen.painted && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents);
    widget.removeEventFilter(&seen);
}

}  // namespace bench
