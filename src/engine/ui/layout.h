#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace engine::ui {

/// A component whose content a `Rect` with `fit` takes its size from.
class Measurable {
 public:
  /// Along `axis`: 0 for the width, 1 for the height. Widths are settled before heights are asked for.
  virtual float PreferredLength(int axis) const = 0;

 protected:
  ~Measurable() = default;
};

/// Places its object's active children, in their order: the base of the row, column and grid.
class Layout : public Component, public Measurable {
 public:
  Sides padding;
  Anchor align = Anchor::kTopLeft;  ///< In a row or column, an anchor that stretches across it widens the children.

  static void Describe(Type<Layout>& type);

  virtual void Arrange(int axis) = 0;

 protected:
  std::vector<Ref<Rect>> Items() const;
  /// The length inside the padding.
  float Room(int axis) const;
  /// Puts `item` at `offset` from the left or top of a block that is `block` long and aligned inside the padding.
  void Put(Rect& item, int axis, float block, float offset, float length) const;
};

/// Children one after another along one axis. Each keeps its own size, plus what its `grow` gives it.
class LineLayout : public Layout {
 public:
  float spacing = 0;
  bool reverse = false;

  static void Describe(Type<LineLayout>& type);

  float PreferredLength(int axis) const override;
  void Arrange(int axis) override;

 protected:
  explicit LineLayout(int main_axis) : main_axis_(main_axis) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross(int axis);

  int main_axis_;
};

/// Children from left to right.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0) {}
  static void Describe(Type<Row>& type);
};

/// Children from top to bottom.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1) {}
  static void Describe(Type<Column>& type);
};

/// Children in equal cells, row by row.
class Grid : public Layout {
 public:
  Vec2 cell{64, 64};
  Vec2 spacing{0, 0};
  int columns = 0;  ///< As many as fit, if 0.

  static void Describe(Type<Grid>& type);

  float PreferredLength(int axis) const override;
  void Arrange(int axis) override;

 private:
  int ColumnCount(int items) const;
  float BlockLength(int axis, int items) const;
};

}  // namespace engine::ui
