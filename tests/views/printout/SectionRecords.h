#pragma once
// Reads the drawn sections of the printed form back from a recording canvas: the field boxes
// with their cell names and values, and which choice boxes carry a cross.

#include <cmath>
#include <string>
#include <vector>

#include "tests/views/printout/PrintoutProbe.h"

namespace printouttest {

inline bool Near(float a, float b) { return std::fabs(a - b) < 0.001f; }

// A text asked for at (x, y), to a thousandth of a centimetre.
inline void ExpectAt(const Canvora93::CanvasRecord* record, float x, float y) {
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(Near(record->asked.Left, x) && Near(record->asked.Top, y))
        << record->text << " at (" << record->asked.Left << ", " << record->asked.Top << ")";
}

// One drawn field: its (left, top) as the section passed it, its box width, the cell name
// printed beside the box and the value in it.
struct DrawnField {
    std::string cell;
    float left = 0;
    float top = 0;
    float width = 0;
    std::string value;
};

// The fields in drawing order. A field is its 0.6 cm high box; its label stands 4 cm right of
// the field's left on the box's middle, its value follows the box in Arial 12.
inline std::vector<DrawnField> Fields(const Records& records) {
    const Canvora93::CanvasFont value{"Arial", 12};
    std::vector<DrawnField> fields;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& box = records[i];
        if (box.kind != Canvora93::CanvasRecord::Box || !Near(box.asked.Height, 0.6f)) continue;
        DrawnField field{"", box.asked.Left - 5.25f, box.asked.Top, box.asked.Width, ""};
        for (size_t j = i; j-- > 0 && records[j].kind == Canvora93::CanvasRecord::Text;)
            if (Near(records[j].asked.Left, field.left + 4) &&
                records[j].hAlign == Canvora93::AlignLeft)
                field.cell = records[j].text;
        if (i + 1 < records.size() && records[i + 1].kind == Canvora93::CanvasRecord::Text &&
            records[i + 1].font == value)
            field.value = records[i + 1].text;
        fields.push_back(field);
    }
    return fields;
}

inline std::vector<std::string> CellsOf(const std::vector<DrawnField>& fields) {
    std::vector<std::string> cells;
    for (const auto& field : fields) cells.push_back(field.cell);
    return cells;
}

inline const DrawnField* FieldOf(const std::vector<DrawnField>& fields, const std::string& cell) {
    for (const auto& field : fields)
        if (field.cell == cell) return &field;
    ADD_FAILURE() << "no field " << cell;
    return nullptr;
}

// The captions of the choice boxes that carry a cross: the text after each "X".
inline std::vector<std::string> Crossed(const Records& records) {
    std::vector<std::string> captions;
    for (size_t i = 0; i + 1 < records.size(); ++i)
        if (records[i].kind == Canvora93::CanvasRecord::Text && records[i].text == "X")
            captions.push_back(records[i + 1].text);
    return captions;
}

}  // namespace printouttest
