// A value per square of a map under construction, 1-based like the game's
// grid: columns 1..width, rows 1..height.
#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

namespace thalvane::datagen {

template <typename T>
class SquareMap {
 public:
  SquareMap(int width, int height, T fill = T{})
      : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, Cell{fill}) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int column, int row) const { return column >= 1 && column <= width_ && row >= 1 && row <= height_; }

  T& at(int column, int row) { return cells_[index(column, row)].value; }
  const T& at(int column, int row) const { return cells_[index(column, row)].value; }
  // The value of the nearest square of the map: squares beyond an edge are
  // taken to continue the edge's squares.
  const T& clamped(int column, int row) const { return at(std::clamp(column, 1, width_), std::clamp(row, 1, height_)); }

 private:
  std::size_t index(int column, int row) const {
    assert(inside(column, row));
    return static_cast<std::size_t>(row - 1) * width_ + (column - 1);
  }

  struct Cell {  // a wrapper, so that SquareMap<bool> holds plain bools
    T value;
  };
  int width_, height_;
  std::vector<Cell> cells_;
};

}  // namespace thalvane::datagen
