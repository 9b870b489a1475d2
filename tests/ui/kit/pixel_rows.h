// Shows an area of an image as text rows, one character per pixel, so that
// a test compares a drawing with a small picture: each colour of the legend
// becomes its character, any other colour '?'.
#pragma once

#include <QImage>
#include <QRect>

#include <map>
#include <string>
#include <vector>

inline std::vector<std::string> PixelRows(const QImage& image, const QRect& area,
                                          const std::map<QRgb, char>& legend) {
    std::vector<std::string> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::string row;
        for (int x = area.left(); x <= area.right(); ++x) {
            const auto found = legend.find(image.pixel(x, y));
            row += found != legend.end() ? found->second : '?';
        }
        rows.push_back(row);
    }
    return rows;
}
