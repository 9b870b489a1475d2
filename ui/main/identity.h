// The names the program goes by on the desktop.
#pragma once

// Its binary, its window class and its folder in the user's data folder.
constexpr const char* APPLICATION_NAME = "kelvora";
// The desktop entry, the icon in the icon theme and the metainfo carry this id.
constexpr const char* APPLICATION_ID = "org.kelvora.Kelvora";
