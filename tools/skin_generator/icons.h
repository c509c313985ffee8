// The buttons' pixel-art icons, 7 pixels wide, shared by every skin.
#pragma once

#include <string>
#include <vector>

using Mask = std::vector<std::string>;

// Centring takes the width from the first row and the height from the row count, so keep all rows
// equally long.
inline const Mask kExitIcon{
    "#+...+#",
    "+#+.+#+",
    ".+#+#+.",
    "..+#+..",
    ".+#+#+.",
    "+#+.+#+",
    "#+...+#",
};
inline const Mask kMinimizeIcon{
    "##...##",
    ".##.##.",
    "..###..",
    "...#...",
    ".......",
    "#######",
    "#######",
};
// The minimize icon with its rows in reverse order; change both together.
inline const Mask kShadeIcon{
    "#######",
    "#######",
    ".......",
    "...#...",
    "..###..",
    ".##.##.",
    "##...##",
};
inline const Mask kGridIcon{
    "#######",
    "#..#..#",
    "#..#..#",
    "#######",
    "#..#..#",
    "#..#..#",
    "#######",
};
// Eight rows, not seven: in a button 16 high, (16 - 8) / 2 starts it at row 4.
inline const Mask kPinIcon{
    ".#####.",
    "..###..",
    "..###..",
    "..###..",
    "#######",
    "...#...",
    "...#...",
    "...+...",
};
