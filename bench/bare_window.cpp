// The floor for the game's start-up: a bare Qt window of the game's size and
// kind (caption-less) that draws a grid and a line of text, and nothing else.
// The text is in the game's font, set as the game sets it, so that both pay
// the same for finding and loading it. bench/startup.sh starts it in turn
// with the game and compares the two.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int WIDTH = 483;
constexpr int HEIGHT = 335;
constexpr int CELL = 20;

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(79, 200, 229));
        for (int x = 30; x <= 230; x += CELL) {
            painter.drawLine(x, 100, x, 300);
        }
        for (int y = 100; y <= 300; y += CELL) {
            painter.drawLine(30, y, 230, y);
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
        painter.setFont(font);
        painter.drawText(32, 318, QStringLiteral("Убито: 0"));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(WIDTH, HEIGHT);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.show();
    return QApplication::exec();
}
