/*
 * Measures and places the children of rows, columns and grids, one axis at a time. PreferredLength
 * reports the content's size with the padding; Arrange computes a block's length and hands each
 * child's place in it to Put, which aligns the block. Widths must be settled before heights, as a
 * grid's row count can depend on its width.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(Row);
ENGINE_REGISTER(Column);
ENGINE_REGISTER(Grid);

namespace {

/// Lets cells fill a grid exactly, whatever the rounding.
constexpr float kFitTolerance = 0.01F;

// The test also keeps the unsigned subtraction from wrapping round when there are no items.
float Gaps(size_t items, float spacing) { return items > 1 ? static_cast<float>(items - 1) * spacing : 0; }

}  // namespace

void Layout::Describe(Type<Layout>& type) {
  type.Field("padding", &Layout::padding);
  type.Field("align", &Layout::align);
}

std::vector<Ref<Rect>> Layout::Items() const {
  std::vector<Ref<Rect>> items;
  for (const Ref<SceneObject>& child : Owner()->Children()) {
    if (!child->IsActiveSelf()) continue;
    // Floating children take no space and keep the place they have.
    if (Ref<Rect> item = Rect::Of(*child); !item->floating) items.push_back(item);
  }
  return items;
}

float Layout::Room(int axis) const { return Rect::Of(*Owner())->Size()[axis] - padding.Total()[axis]; }

void Layout::Put(Rect& item, int axis, float block, float offset, float length) const {
  const float block_start = padding.Low()[axis] + (Room(axis) - block) * PointOf(align)[axis];
  // Offsets run from the top, while positions run upwards. In a block 100 high, an item of 30 at
  // offset 0 starts at 70, and one of 60 at offset 40 starts at 0.
  item.Assign(axis, block_start + (axis == 0 ? offset : block - offset - length), length);
}

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<Layout>();
  type.Field("spacing", &LineLayout::spacing);
  type.Field("reverse", &LineLayout::reverse);
}

float LineLayout::PreferredLength(int axis) const {
  const std::vector<Ref<Rect>> items = Items();
  float length = axis == main_axis_ ? Gaps(items.size(), spacing) : 0;
  for (const Ref<Rect>& item : items) {
    length = axis == main_axis_ ? length + item->WantedLength(axis) : std::max(length, item->WantedLength(axis));
  }
  return length + padding.Total()[axis];
}

void LineLayout::Arrange(int axis) { axis == main_axis_ ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  std::vector<Ref<Rect>> items = Items();
  if (reverse) std::ranges::reverse(items);

  float growth = 0;
  for (const Ref<Rect>& item : items) growth += item->grow;
  const float wanted = PreferredLength(main_axis_) - padding.Total()[main_axis_];
  // Negative when the items want more than there is; those that grow then shrink in proportion,
  // down to zero. With nothing to grow, the block keeps its wanted length and is aligned.
  const float spare = growth > 0 ? Room(main_axis_) - wanted : 0;

  float offset = 0;
  for (const Ref<Rect>& item : items) {
    // In a room of 300, items of 100 and 50 with a gap of 10 leave 140 to spare. Growths of 1 and
    // 3 add 35 and 105, so 135 + 10 + 155 fills the room.
    const float extra = growth > 0 ? spare * item->grow / growth : 0;
    const float length = std::max(0.0F, item->WantedLength(main_axis_) + extra);
    Put(*item, main_axis_, wanted + spare, offset, length);
    offset += length + spacing;
  }
}

void LineLayout::ArrangeAcross(int axis) {
  for (const Ref<Rect>& item : Items()) {
    const float length = Stretches(align, axis) || item->Stretches(axis) ? Room(axis) : item->WantedLength(axis);
    Put(*item, axis, length, 0, length);
  }
}

void Row::Describe(Type<Row>& type) { type.Base<LineLayout>(); }

void Column::Describe(Type<Column>& type) { type.Base<LineLayout>(); }

void Grid::Describe(Type<Grid>& type) {
  type.Base<Layout>();
  type.Field("cell", &Grid::cell);
  type.Field("spacing", &Grid::spacing);
  type.Field("columns", &Grid::columns);
}

int Grid::ColumnCount(int items) const {
  if (columns > 0) return columns;
  const float step = cell.x + spacing.x;
  // A width that is itself taken from the content cannot limit the columns, so all items go in one
  // row.
  const bool unbounded = step <= 0 || Rect::Of(*Owner())->Fits(0);
  // Each column but the last needs a gap, hence the added spacing: cells of 64 with gaps of 10 in
  // a room of 212 give 222.01 / 74, so 3. At least 1, because BlockLength divides by it.
  return std::max(1, unbounded ? items : static_cast<int>((Room(0) + spacing.x + kFitTolerance) / step));
}

float Grid::BlockLength(int axis, int items) const {
  const int across = ColumnCount(items);
  // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3.
  const int cells = axis == 0 ? std::min(across, items) : (items + across - 1) / across;
  return static_cast<float>(cells) * cell[axis] + Gaps(cells, spacing[axis]);
}

float Grid::PreferredLength(int axis) const {
  return BlockLength(axis, static_cast<int>(Items().size())) + padding.Total()[axis];
}

void Grid::Arrange(int axis) {
  const std::vector<Ref<Rect>> items = Items();
  const int count = static_cast<int>(items.size());
  const int across = ColumnCount(count);
  const float block = BlockLength(axis, count);
  for (int i = 0; i < count; ++i) {
    const auto place = static_cast<float>(axis == 0 ? i % across : i / across);
    Put(*items[i], axis, block, place * (cell[axis] + spacing[axis]), cell[axis]);
  }
}

}  // namespace engine::ui
