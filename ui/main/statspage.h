// CStatsPage is the statistics page: for each computer level and for network
// games the figures of the record of games, the personal bests among them, a
// plot of the shots of the last wins with their trends, and two heat maps on
// a board like the game's own (where the player's ships stood, with the line
// that says whether the hard computer can already tell; where the player
// fires first), each picture with its figures as text for a screen reader.
// Its keys export the record as CSV and clear it after a question. It is
// made when first opened, reads the record anew each time it is shown, and
// is laid out in pixels that it shows at the main window's zoom. Like the
// other dialogs, OK, Escape and the close box only hide it.
#pragma once

#include "dialog.h"
#include "gamerecordfile.h"
#include "hidingreadout.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;

// A picture of the page: painted by a function in the page's layout pixels at
// the page's zoom, reached by Tab, and read by its accessible name and text.
class CStatsPicture : public QWidget {
public:
    using Paint = std::function<void(QPainter&)>;
    CStatsPicture(QWidget* parent, Paint paint);
    void SetZoom(double zoom) { m_zoom = zoom; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint m_paint;
    double m_zoom = 1.0;
};

class CStatsPage : public platform::Dialog {
public:
    static constexpr int ID_EXPORT = 1001;
    static constexpr int ID_CLEAR = 1002;
    // The page's size in its layout pixels.
    static constexpr int WIDTH = 772;
    static constexpr int HEIGHT = 480;

    CStatsPage(QWidget* owner, std::string recordPath, std::string fleetsPath);

    // Reads the record and the past fleets anew and shows what they tell.
    void Refresh();
    void SetZoom(double zoom);
    double Zoom() const { return m_zoom; }

    // The record as CSV into a file; false when it could not be written.
    bool ExportTo(const std::string& path) const;
    // Empties the record once the player has said Yes, then tells cleared.
    void ClearAfterAsking();
    void OnCleared(std::function<void()> cleared) { m_cleared = std::move(cleared); }

    const LoadedRecord& Record() const { return m_record; }
    CStatsPicture& Figures() { return *m_figures; }
    CStatsPicture& Plot() { return *m_plot; }
    CStatsPicture& ShipMap() { return *m_shipMap; }
    CStatsPicture& ShotMap() { return *m_shotMap; }
    QLabel& HidingLine() { return *m_hidingLine; }
    QLabel& ShotLine() { return *m_shotLine; }

    // The pictures alone, painted at 1x as the page paints them.
    static void PaintFigures(QPainter& painter, const LoadedRecord& record, const QString& path);

private:
    void Place(QWidget& widget, const QRect& layout);
    void ExportAfterChoosing();

    const std::string m_recordPath;
    const std::string m_fleetsPath;
    LoadedRecord m_record;
    HidingReadout m_hiding;
    double m_zoom = 1.0;
    std::vector<std::pair<QWidget*, QRect>> m_layout;
    CStatsPicture* m_figures = nullptr;
    CStatsPicture* m_plot = nullptr;
    CStatsPicture* m_shipMap = nullptr;
    CStatsPicture* m_shotMap = nullptr;
    QLabel* m_hidingLine = nullptr;
    QLabel* m_shotLine = nullptr;
    std::function<void()> m_cleared;
};
