/*
 * Turns INI text into a map of texts by key path, and such a map back into INI text. Reading cuts
 * the bytes into lines, keeps the latest section heading as a prefix for the keys below it, and
 * passes names to UnescapedName and values to UnescapedText. Writing groups the map by section and
 * uses EscapedName and EscapedText. What these two write the other two must be able to read, so a
 * change to an escape on one side needs its match on the other.
 */
#include "platform/qt/IniFile.h"

#include <QList>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileOpening.h"
#include "platform/FileSaver.h"

namespace platform {

namespace {

// The control characters written as a backslash and a letter.
constexpr std::pair<char, char> kEscapeLetters[] = {
    {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'v', '\v'}};

char EscapeLetterOf(char32_t control) {
    for (const auto& [letter, character] : kEscapeLetters)
        if (static_cast<char32_t>(character) == control) return letter;
    // 0 can stand for "no letter" because the table has no entry for U+0000; EscapedText writes
    // that character in a branch of its own.
    return 0;
}

char ControlOf(char letter) {
    for (const auto& [escape, character] : kEscapeLetters)
        if (escape == letter) return character;
    return 0;
}

bool IsHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a digit that IsHexDigit has accepted; any other character would give a meaningless
// number.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

std::string Utf8Of(char32_t code) { return QString::fromUcs4(&code, 1).toStdString(); }

std::string Hex(unsigned value, int digits, bool upper) {
    std::string text(static_cast<std::size_t>(digits), '0');
    const char* figures = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Fills the places from the right, four bits at a time, so a short value keeps its leading
    // zeros (10 in two digits is "0A") and bits beyond the given digits are dropped.
    for (int at = digits - 1; at >= 0; --at, value >>= 4)
        text[static_cast<std::size_t>(at)] = figures[value & 15];
    return text;
}

// A name: '/' behind a backslash, and every character but a letter, a digit, '_', '-' and '.'
// as %XX, or %UXXXX beyond U+00FF.
std::string EscapedName(const QString& name) {
    std::string text;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/')
            text += '\\';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || c == '.')
            text += static_cast<char>(c);
        else if (c <= 0xFF)
            text += "%" + Hex(c, 2, true);
        else
            text += "%U" + Hex(c, 4, true);
    }
    return text;
}

std::string EscapedText(QString value) {
    // Marks a text that really begins with '@', so that it is not read back as one of Qt's own
    // values: "@Invalid()" goes out as "@@Invalid()", and UnescapedText takes the first '@' off
    // again.
    if (value.startsWith('@')) value.prepend('@');
    std::string text;
    bool quoted = false;
    // After a \x escape a hex digit would be read as part of it, so it is escaped as well.
    bool escapeHexDigit = false;
    for (const char32_t c : value.toUcs4()) {
        if (c == ';' || c == ',' || c == '=') quoted = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            text += "\\x" + Hex(c, 2, false);
            // The flag stays set, since this digit now ends in a \x escape too: U+0001 followed by
            // "ab" becomes \x01\x61\x62.
            continue;
        }
        escapeHexDigit = false;
        if (c == '"' || c == '\\') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (const char letter = EscapeLetterOf(c); letter != 0) {
            text += '\\';
            text += letter;
        } else if (c == 0) {
            text += "\\0";
            escapeHexDigit = true;
        } else if (c <= 0x1F) {
            text += "\\x" + Hex(c, 2, false);
            escapeHexDigit = true;
        } else {
            text += Utf8Of(c);
        }
    }
    // Unquoted, a ';' would start a comment and spaces at the ends would be trimmed on reading.
    // Quotes inside the text already stand behind backslashes here, so the added pair stays the
    // only bare one.
    if (quoted || (!text.empty() && (text.front() == ' ' || text.back() == ' ')))
        text = '"' + text + '"';
    return text;
}

// A name as written: a backslash for '/', %XX and %UXXXX for their characters.
QString UnescapedName(std::string_view text) {
    std::string name;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // The size check keeps all six characters of %UXXXX inside the text. A '%' that begins
        // neither form is kept as it stands.
        const bool wide = c == '%' && at + 5 < text.size() && text[at + 1] == 'U' &&
                          IsHexDigit(text[at + 2]) && IsHexDigit(text[at + 3]) &&
                          IsHexDigit(text[at + 4]) && IsHexDigit(text[at + 5]);
        if (c == '\\') {
            name += '/';
        } else if (wide) {
            char32_t code = 0;
            for (std::size_t i = 2; i < 6; ++i) code = code * 16 + HexValue(text[at + i]);
            name += Utf8Of(code);
            // The loop's own step passes the sixth character.
            at += 5;
        } else if (c == '%' && at + 2 < text.size() && IsHexDigit(text[at + 1]) &&
                   IsHexDigit(text[at + 2])) {
            name +=
                Utf8Of(static_cast<char32_t>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2])));
            at += 2;
        } else {
            name += c;
        }
    }
    return QString::fromStdString(name);
}

// The character of the escape whose letter stands at `at` (behind its backslash), in UTF-8;
// `at` moves to its last character.
std::string UnescapedCharacter(std::string_view text, std::size_t& at) {
    const char letter = text[at];
    char32_t code = 0;
    if (letter == 'x') {
        // Takes as many hex digits as follow, not just two, which is why EscapedText also escapes
        // a hex digit that comes after such an escape.
        while (at + 1 < text.size() && IsHexDigit(text[at + 1]))
            code = code * 16 + static_cast<char32_t>(HexValue(text[++at]));
        return Utf8Of(code);
    }
    if (const char control = ControlOf(letter); control != 0) return std::string(1, control);
    // Anything that is no octal digit stands for itself, which covers the escaped quote and
    // backslash.
    if (letter < '0' || letter > '7') return std::string(1, letter);
    code = static_cast<char32_t>(letter - '0');
    // Octal digits add up in the same way: \101 gives 1, then 8, then 65, the letter A.
    while (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '7')
        code = code * 8 + static_cast<char32_t>(text[++at] - '0');
    return Utf8Of(code);
}

// A text as written: its quotes taken away, its escapes read, a comment after ';' dropped with
// the spaces before it.
QString UnescapedText(std::string_view text) {
    std::string value;
    bool inQuotes = false;
    // Spaces outside the quotes, kept only where more of the text follows them.
    std::size_t spaces = 0;
    const auto add = [&](std::string_view more) {
        value.append(spaces, ' ');
        spaces = 0;
        value += more;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // Adds nothing but the spaces held back so far, so those before an opening quote are
            // kept.
            add({});
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            break;
        } else if (c == ' ' && !inQuotes) {
            // Only counted for now: in "a b ; note" the first space is added along with the b,
            // while the second is still waiting when the comment ends the loop and so is dropped.
            ++spaces;
        } else if (c != '\\' || at + 1 == text.size()) {
            // A backslash that ends the text has nothing to escape and is kept as a character.
            add(std::string_view(&c, 1));
        } else {
            add(UnescapedCharacter(text, ++at));
        }
    }
    if (value.starts_with("@@")) return QString::fromStdString(value.substr(1));
    // Qt's mark for a value that is not set; it becomes a null QString.
    if (value == "@Invalid()") return {};
    return QString::fromStdString(value);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // The '\r' goes as well, so lines ending in CR LF read like those ending in LF.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

IniTexts ReadIniFile(const std::filesystem::path& file) {
    IniTexts texts;
    FileRefusal refusal;
    const auto bytes = ReadWholeFile(file, refusal);
    // The refusal goes no further: a file that cannot be read gives the same empty map as one
    // without keys.
    if (!bytes) return texts;
    QString section;
    // This and the views cut from it point into `bytes`, which must stay alive and unchanged
    // through the loop.
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = Trimmed(rest.substr(0, end));
        // The last line may lack its '\n'; then everything left is taken, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // Where the ']' is missing, the count is so large that substr takes the rest of the
            // line as the name.
            const std::string_view name = line.substr(1, line.rfind(']') - 1);
            const QString given = QString::fromStdString(std::string(name));
            // "[General]" holds the keys of no section, so a section really called General is
            // written "[%General]". The test comes before unescaping because that '%' is a mark
            // and not part of an escape.
            if (given.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (given.compare("%general", Qt::CaseInsensitive) == 0)
                section = "General/";
            else
                section = UnescapedName(name) + "/";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // Splitting at the first '=' is enough, as EscapedName writes one inside a name as %3D. A
        // key path that occurs twice keeps its last text.
        texts[section + UnescapedName(Trimmed(line.substr(0, equals)))] =
            UnescapedText(Trimmed(line.substr(equals + 1)));
    }
    return texts;
}

std::string IniFileText(const IniTexts& texts) {
    // By section, those of no section ("General") first.
    std::map<QString, std::vector<std::pair<QString, QString>>> sections;
    // Only the first '/' divides: "Main Window/Width" becomes key "Width" in section "Main
    // Window". Any later '/' stays in the key, and EscapedName writes it as a backslash.
    for (const auto& [path, text] : texts) {
        const qsizetype slash = path.indexOf('/');
        if (slash < 0)
            sections[QString()].emplace_back(path, text);
        else
            sections[path.left(slash)].emplace_back(path.mid(slash + 1), text);
    }
    std::string file;
    for (const auto& [section, lines] : sections) {
        if (!file.empty()) file += '\n';
        if (section.isEmpty())
            file += "[General]\n";
        else if (section == "General")
            file += "[%General]\n";
        else
            file += "[" + EscapedName(section) + "]\n";
        for (const auto& [key, text] : lines)
            file += EscapedName(key) + "=" + EscapedText(text) + "\n";
    }
    return file;
}

// The text is built from the map alone, so comments and keys that the old file held but the map
// lacks are not carried over.
std::optional<Error> SaveIniFile(const std::filesystem::path& file, const IniTexts& texts) {
    return SaveFile(file, IniFileText(texts), kErrDeviceIO);
}

}  // namespace platform
