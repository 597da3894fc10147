#pragma once
// Where the layer list shows each layer's eye and lock.
namespace layerMarks {
constexpr int kEyeColumn = 1;
constexpr int kLockColumn = 2;
constexpr int kColumnWidth = 22;
}  // namespace layerMarks
