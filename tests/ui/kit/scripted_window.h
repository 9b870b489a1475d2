// A window for tests: it records every paint and draws what the test gives
// it to draw.
#pragma once

#include "window.h"

#include <functional>
#include <vector>

class ScriptedWindow : public platform::Window {
public:
    using platform::Window::Window;

    std::function<void(platform::Surface& dc, const QRect& paintRect)> paint;
    std::vector<QRect> paintRects;

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override {
        paintRects.push_back(paintRect);
        if (paint) {
            paint(dc, paintRect);
        }
    }
};
