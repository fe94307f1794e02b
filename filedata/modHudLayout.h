#pragma once
// The statement layout: every line of the HUD-1 (100 to 1400) and of the HUD-1A (1400 to 1604)
// with its caption, the attributes that hold its amounts and whether the user types each one or
// the program computes it. The blank file's descriptions, the grid template, the recalculation
// and the printed statement all mean by a line number what this table says; the tests hold each
// of them against it.
#include <span>
#include <string_view>

namespace hudlayout {

// How an amount comes about.
enum class Entry : unsigned char {
    Typed,    // the user enters it: the grid cell is editable, nothing overwrites it
    Computed, // the program writes it: the grid cell is read-only
};

// How the line's text comes about.
enum class Text : unsigned char {
    Caption,  // fixed: the grid shows the caption, the blank file's description holds it
    Typed,    // the user writes the description; the caption is its default (often empty)
    Computed, // the program writes the description; the caption is its default
};

struct Field {
    std::string_view attribute;
    Entry entry = Entry::Typed;
    // Read in its place from files that lack the attribute (written before the line used it).
    std::string_view fallback = {};
};

struct Line {
    int number = 0;
    std::string_view caption;
    Text text = Text::Caption;
    Field fields[4] = {};
    // A heading carries no amount; the grid writes it as a sub-heading.
    bool heading = false;
    // Line 1400 of the HUD-1A, where its caption differs.
    std::string_view hud1aCaption = {};

    // The fields in use (the table leaves the rest empty).
    std::span<const Field> Fields() const;
    const Field* FindField(std::string_view attribute) const;
};

// Every line of the layout in statement order.
std::span<const Line> Lines();
// The line of that number; nullptr for a number the statement has no line for.
const Line* FindLine(int number);
// The line of an element name ("line1105"); nullptr for any other element.
const Line* FindLineOf(std::string_view element);
// The attribute read in place of element/attribute when the file lacks it; empty when none.
std::string_view FallbackAttribute(std::string_view element, std::string_view attribute);

} // namespace hudlayout
