/*
 * Turns page elements into HTML text and appends them through AddPiece and AddLine to the text
 * that FileGenerator holds. Nothing records which elements are open, so the caller must pair each
 * Begin with its End and nest them properly: document, table, row, cells. Calls take effect in the
 * order they are made, since text is only ever added at the end.
 */
#include "generate/HtmlGenerator.h"

#include <array>

#include "platform/Assert.h"
#include "platform/Text.h"

void THtmlGenerator::BeginDocument() { AddPiece({"<html>\r\n<body>\r\n"}); }

void THtmlGenerator::EndDocument() { AddPiece({"</body>\r\n</html>\r\n"}); }

void THtmlGenerator::BeginTable(int border, const std::string& caption, const std::string& align) {
    // Every bordered table of the page uses the same border width.
    AddPiece({border != 0 ? "<table border=\"3\">\r\n" : "<table>\r\n"});
    // Without a caption the table tag stands alone; an empty align drops just the attribute.
    if (caption.empty()) return;
    if (!align.empty())
        AddLine("<caption  align=\"%s\">%s</caption>\r\n", align.c_str(), caption.c_str());
    else
        AddLine("<caption>%s</caption>\r\n", caption.c_str());
}

void THtmlGenerator::EndTable() { AddPiece({"</table>\r\n"}); }

void THtmlGenerator::BeginRow() { AddPiece({"<tr>\r\n"}); }

void THtmlGenerator::EndRow() { AddPiece({"</tr>\r\n"}); }

void THtmlGenerator::AddCell(std::string_view text, std::string_view align, std::string_view bgColor, bool header) {
    const std::string_view open = header ? "   <th align=\"" : "   <td align=\"";
    const std::string_view close = header ? "</th>\r\n" : "</td>\r\n";
    // An empty colour leaves the bgcolor attribute out, while align is written even when it is
    // empty.
    if (!bgColor.empty())
        AddPiece({open, align, "\" bgcolor=\"", bgColor, "\">", text, close});
    else
        AddPiece({open, align, "\">", text, close});
}

void THtmlGenerator::AddDataRow(std::span<const std::string_view> texts) {
    // The upper limit keeps the writes below inside parts. With no texts the code would still open
    // and close one empty cell, which BeginRow and EndRow alone would not do.
    Q_ASSERT(!texts.empty() && texts.size() <= kMaxRowCells);
    // Between two cells one text closes the first and opens the next.
    std::array<std::string_view, 2 * kMaxRowCells + 1> parts;
    // A row of k cells takes 2k + 1 parts: the opening, k texts, k - 1 joints and the closing. Six
    // cells use 13 parts, and eight use all 17.
    size_t n = 0;
    parts[n++] = "<tr>\r\n   <td align=\"left\">";
    for (size_t k = 0; k < texts.size(); ++k) {
        if (k > 0) parts[n++] = "</td>\r\n   <td align=\"left\">";
        parts[n++] = texts[k];
    }
    parts[n++] = "</td>\r\n</tr>\r\n";
    AddPiece(std::span(parts.data(), n));
}

void THtmlGenerator::AddHeading(const std::string& text, int level, const std::string& align) {
    if (!align.empty())
        AddLine("<h%d align=\"%s\">%s</h%d>\r\n", level, align.c_str(), text.c_str(), level);
    else
        AddLine("<h%d>%s</h%d>\r\n", level, text.c_str(), level);
}

void THtmlGenerator::AddLineBreaks(int count) {
    // A count of zero or less adds nothing.
    for (int i = 0; i < count; ++i) AddPiece({"<br />\r\n"});
}

void THtmlGenerator::AddLink(const std::string& anchor, const std::string& text) {
    // The anchor must be spelled exactly as the name given to AddAnchorHeading, or the link has no
    // target.
    AddLine("<a href=\"#%s\">%s</a>\r\n", anchor.c_str(), text.c_str());
}

void THtmlGenerator::AddAnchorHeading(const std::string& name, const std::string& text) {
    AddLine("<h2><a name=\"%s\"></a>%s</h2>", name.c_str(), text.c_str());
}

void THtmlGenerator::BeginList(bool ordered) { AddPiece({ordered ? "<ol>\r\n" : "<ul>\r\n"}); }

void THtmlGenerator::EndList(bool ordered) { AddPiece({ordered ? "</ol>\r\n" : "</ul>\r\n"}); }

std::string THtmlGenerator::ListItemText(const std::string& text) const {
    return platform::Format("<li>%s</li>", text.c_str());
}
