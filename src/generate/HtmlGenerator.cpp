#include "generate/HtmlGenerator.h"

#include "platform/Text.h"

void THtmlGenerator::BeginDocument() { AddLine("<html>\r\n<body>\r\n"); }

void THtmlGenerator::EndDocument() { AddLine("</body>\r\n</html>\r\n"); }

void THtmlGenerator::BeginTable(int border, const std::string& caption, const std::string& align) {
    // Every bordered table of the page uses the same border width.
    AddLine(border != 0 ? "<table border=\"3\">\r\n" : "<table>\r\n");
    if (caption.empty()) return;
    if (!align.empty())
        AddLine("<caption  align=\"%s\">%s</caption>\r\n", align.c_str(), caption.c_str());
    else
        AddLine("<caption>%s</caption>\r\n", caption.c_str());
}

void THtmlGenerator::EndTable() { AddLine("</table>\r\n"); }

void THtmlGenerator::BeginRow() { AddLine("<tr>\r\n"); }

void THtmlGenerator::EndRow() { AddLine("</tr>\r\n"); }

void THtmlGenerator::AddCell(const std::string& text, const std::string& align, const std::string& bgColor,
                             bool header) {
    const char* tag = header ? "th" : "td";
    if (!bgColor.empty())
        AddLine("   <%s align=\"%s\" bgcolor=\"%s\">%s</%s>\r\n", tag, align.c_str(), bgColor.c_str(), text.c_str(), tag);
    else
        AddLine("   <%s align=\"%s\">%s</%s>\r\n", tag, align.c_str(), text.c_str(), tag);
}

void THtmlGenerator::AddHeading(const std::string& text, int level, const std::string& align) {
    if (!align.empty())
        AddLine("<h%d align=\"%s\">%s</h%d>\r\n", level, align.c_str(), text.c_str(), level);
    else
        AddLine("<h%d>%s</h%d>\r\n", level, text.c_str(), level);
}

void THtmlGenerator::AddLineBreaks(int count) {
    for (int i = 0; i < count; ++i) AddLine("<br />\r\n");
}

void THtmlGenerator::AddLink(const std::string& anchor, const std::string& text) {
    AddLine("<a href=\"#%s\">%s</a>\r\n", anchor.c_str(), text.c_str());
}

void THtmlGenerator::AddAnchorHeading(const std::string& name, const std::string& text) {
    AddLine("<h2><a name=\"%s\"></a>%s</h2>", name.c_str(), text.c_str());
}

void THtmlGenerator::BeginList(bool ordered) { AddLine(ordered ? "<ol>\r\n" : "<ul>\r\n"); }

void THtmlGenerator::EndList(bool ordered) { AddLine(ordered ? "</ol>\r\n" : "</ul>\r\n"); }

std::string THtmlGenerator::ListItemText(const std::string& text) const {
    return platform::Format("<li>%s</li>", text.c_str());
}
