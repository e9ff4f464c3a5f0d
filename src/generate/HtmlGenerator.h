#pragma once
// The HTML elements of the pin table page. Texts go in as they are, unescaped.
#include <span>
#include <string>
#include <string_view>

#include "generate/FileGenerator.h"

class THtmlGenerator : public FileGenerator {
public:
    void BeginDocument();
    void EndDocument();
    void BeginTable(int border, const std::string& caption, const std::string& align);
    void EndTable();
    void BeginRow();
    void EndRow();
    // One table cell, built straight into the page: the pin table has
    // thousands of them.
    void AddCell(std::string_view text, std::string_view align, std::string_view bgColor, bool header);
    // A whole row of left-aligned data cells (at most kMaxRowCells), as
    // BeginRow, AddCell(text, "left", "", false) for each and EndRow would
    // write it, in one piece: the pin table has a row per pin.
    static constexpr size_t kMaxRowCells = 8;
    void AddDataRow(std::span<const std::string_view> texts);
    void AddHeading(const std::string& text, int level, const std::string& align);
    void AddLineBreaks(int count);
    void AddLink(const std::string& anchor, const std::string& text);
    // Leaves the line open: the next element follows on the same line.
    void AddAnchorHeading(const std::string& name, const std::string& text);
    void BeginList(bool ordered);
    void EndList(bool ordered);
    // Appends nothing: the item's text, for use inside another element.
    std::string ListItemText(const std::string& text) const;
};
