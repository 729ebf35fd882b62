#pragma once
// A UTF-8 text as the clipboard is given it, character for character: QString::fromUtf8 would
// drop a U+FEFF at its start, which the tests paste as a copied web cell carries it.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <string_view>

namespace testsupport {

inline QString ClipboardText(std::string_view utf8) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace testsupport
