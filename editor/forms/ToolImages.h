#pragma once
// The tool bar's twelve 16x16 pictures, drawn here: 0 new, 1 open, 2 save, 3 select,
// 4 add, 5 delete, 6 refresh, 7 zone, 8 move, 9 turn, 10 full view, 11 delete all.
#include <QPixmap>
#include <vector>

namespace orvan {

std::vector<QPixmap> MakeToolImages();

} // namespace orvan
