// The commands of the main window's menu buttons.
#pragma once

enum class MenuCommand { Ships, Single, Network, Help };
