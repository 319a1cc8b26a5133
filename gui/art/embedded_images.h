// The pictures compiled into every program that links lineview_resources.
#pragma once

namespace art {

inline constexpr char kWindowIconResource[] = ":/res/Pict/PLC.png";
inline constexpr char kTooltipBulletResource[] = ":/res/tri_s.png";

// True when both are in the program's resources; false points at a link that dropped them.
bool embeddedImagesPresent();

} // namespace art
