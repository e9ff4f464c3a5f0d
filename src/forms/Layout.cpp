/*
 * Places controls row by row, moving a vertical position down after each row and remembering the
 * furthest right edge reached. Columns, row height and gaps apply to the rows added after they are
 * set, so they come first in a chain. FitParent() comes last, since it uses the extent gathered so
 * far.
 */
#include "forms/Layout.h"

#include <algorithm>

namespace forms {

TLayout::TLayout(TWinControl* parent, int left, int top) : parent_(parent), left_(left), y_(top) {}

TLayout& TLayout::Columns(std::vector<int> widths, int gap) {
    cols_ = std::move(widths);
    colGap_ = gap;
    return *this;
}

TLayout& TLayout::RowHeight(int h) {
    rowHeight_ = h;
    return *this;
}

TLayout& TLayout::RowGap(int g) {
    rowGap_ = g;
    return *this;
}

TLayout& TLayout::Row(std::initializer_list<Cell> cells) { return Row(std::vector<Cell>(cells)); }

TLayout& TLayout::Row(const std::vector<Cell>& cells) {
    // The gap goes before every row but the first, so Bottom() is the exact end of the last row.
    // From top 20 with height 24 and gap 6, rows start at 20 and 50.
    if (anyRow_) y_ += rowGap_;
    int x = left_, col = 0, tallest = 0;
    for (const Cell& cell : cells) {
        int w = cell.width;
        if (w == 0) {
            if (!cols_.empty()) {
                // A span includes the gaps between its columns: 90 and 150 with gap 8 give 90 +
                // 158 = 248. Columns past the last are not counted.
                for (int k = 0; k < cell.span && col + k < int(cols_.size()); ++k)
                    w += cols_[size_t(col + k)] + (k ? colGap_ : 0);
            } else {
                w = cell.control ? cell.control->Width() : 0;
            }
        }
        if (cell.control) {
            int h = rowHeight_ ? rowHeight_ : cell.control->Height();
            cell.control->SetBounds(x, y_, w, h);
            tallest = std::max(tallest, h);
            right_ = std::max(right_, x + w);
        }
        if (!cols_.empty()) {
            int advance = 0;
            for (int k = 0; k < cell.span && col < int(cols_.size()); ++k, ++col)
                advance += cols_[size_t(col)] + colGap_;
            // A cell without a control still uses up its columns. An explicit width larger than
            // the columns pushes the next cell right instead of overlapping it.
            x += std::max(advance, w + colGap_);
        } else {
            x += w + colGap_;
        }
    }
    y_ += std::max(tallest, rowHeight_);
    anyRow_ = true;
    return *this;
}

TLayout& TLayout::Skip(int pixels) {
    y_ += pixels;
    return *this;
}

void TLayout::FitParent(int margin) {
    if (!parent_) return;
    // The container only ever grows; one already large enough keeps its size.
    parent_->SetBounds(parent_->Left(), parent_->Top(), std::max(parent_->Width(), right_ + margin),
                       std::max(parent_->Height(), y_ + margin));
}

}  // namespace forms
