#pragma once
// Rows and columns inside a container, so panels give order and sizes
// instead of coordinates:
//
//   TLayout lay(groupBox, 12, 20);
//   lay.Columns({90, 150}).RowHeight(24);
//   lay.Row({labelName, editName});          // one control per column
//   lay.Row({{checkLed, 0, 2}});             // spanning both columns
//   lay.Skip(8).Row({labelA, comboA});
//   lay.FitParent();                         // container grows to its content
#include <initializer_list>
#include <vector>

#include "forms/Control.h"

namespace forms {

class TLayout {
public:
    struct Cell {
        Cell(TControl* c) : control(c) {}  // NOLINT: a bare control is a cell
        Cell(TControl* c, int w, int s = 1) : control(c), width(w), span(s) {}
        TControl* control;
        int width = 0;  // 0: the columns it spans, or its own width without columns
        int span = 1;
    };

    TLayout(TWinControl* parent, int left, int top);
    // Fixed columns: cell i of a row starts in the next free column.
    TLayout& Columns(std::vector<int> widths, int gap = 8);
    // Height given to each control of a row (0 keeps the control's height);
    // rows are as high as their highest control.
    TLayout& RowHeight(int h);
    TLayout& RowGap(int g);
    TLayout& Row(std::initializer_list<Cell> cells);
    TLayout& Row(const std::vector<Cell>& cells);
    TLayout& Skip(int pixels);
    int Left() const { return left_; }
    int Bottom() const { return y_; }
    int Right() const { return right_; }
    // Sizes the container to hold everything placed, plus a margin.
    void FitParent(int margin = 10);

private:
    TWinControl* parent_;
    int left_, y_, right_ = 0;
    std::vector<int> cols_;
    int colGap_ = 8, rowHeight_ = 0, rowGap_ = 6;
    bool anyRow_ = false;
};

}  // namespace forms
