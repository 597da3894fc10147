#pragma once
// The lock and the eye shown beside layers and items: drawn here, so that
// they look alike on every platform and need no image files.
#include <QIcon>

namespace markIcons {
constexpr int kSize = 16;
// A closed padlock, or a faint open one.
const QIcon& lock(bool locked);
// An open eye, or a faint one struck through.
const QIcon& eye(bool shown);
}  // namespace markIcons
