/*
 * Draws the menu buttons' pictures in eleven languages and reports where their words fall. Three
 * tables drive the work (the looks, the words of each language, the stored pictures), joined by a
 * look's index from 0 to 3. PaintMenuButtons pairs each language with each stored picture, and
 * ButtonImage builds the image in layers: tile colour, plaque, motif, words.
 * LaidOutMenuButtonWords measures the same plaques and word outlines without painting, so its
 * figures follow any change to the layout. Coordinates are pixels of the normal picture; the scale
 * enters through the canvas, the final squeeze and the path.
 */
#include "art.h"
#include "effects.h"
#include "lettering.h"
#include "motifs.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

namespace artgen {

namespace {

// Changes colours, pen widths and the halo, but not the layout: both states share one ButtonLook.
enum class Glow { Normal, Lit };

// Picks the drawing in PaintMotif. A new value needs a case there, since that switch has no
// default and would leave the plaque without a motif.
enum class Motif { Warship, Radar, Helm, Lifebuoy };

struct WordLine {
    // UTF-8, decoded with QString::fromUtf8 where it is used.
    const char* text;
    // The middle of the line, measured from the picture's top left corner.
    QPointF centre;
};

// The words of one button's picture in one language: its lines, the letters'
// size, and the width no line may pass (a longer one is drawn smaller).
struct ButtonWords {
    std::vector<WordLine> lines;
    qreal letterSize;
    qreal maxWordWidth;
};

// The layout of one menu button, in the pixels of its normal picture.
struct ButtonLook {
    // The whole picture, including the margin of tile colour round the plaque.
    QSize size;
    Motif motif;
    QRectF motifBox;
};

// Leaves a strip of tile colour on all four sides, where the halo and the outer half of the
// plaque's outline find room.
constexpr qreal PLAQUE_MARGIN = 6;
constexpr qreal PLAQUE_RADIUS = 11;

// A picture of a button: which look, lit or not, and its size as stored.
struct ButtonPicture {
    int id;
    // Index into both Looks() and a language's words, so it must stay within 0 to 3.
    int look;
    Glow glow;
    // Unscaled. Where it differs from the look's size, ButtonImage squeezes the finished drawing
    // to it.
    QSize size;
};

// The order matters: ButtonPicture::look and the words of each language refer to these entries by
// position.
const std::array<ButtonLook, 4>& Looks() {
    static const std::array<ButtonLook, 4> looks{{
        {QSize(98, 88), Motif::Warship, QRectF(17, 15, 64, 29)},
        {QSize(112, 65), Motif::Radar, QRectF(14, 14, 37, 37)},
        {QSize(142, 68), Motif::Helm, QRectF(13, 11, 46, 46)},
        {QSize(118, 58), Motif::Lifebuoy, QRectF(14, 11, 36, 36)},
    }};
    return looks;
}

// The buttons' words in each language, by look, at the same places: the
// game's own Russian pictures go to res/image, those of another language to
// res/<language>/image, which the game shows when it speaks that language.
struct PictureLanguage {
    // Empty or ending in a slash, because "image" is appended directly: "en/" gives "en/image",
    // and the empty one gives "image".
    const char* folder; // under res/, before "image"
    std::array<ButtonWords, 4> words;
};

// The widths keep words clear of the motif and the plaque's edge. In the third look a word centred
// at 97 and at most 74 wide spans 60 to 134, while the motif box ends at 59 and the plaque at 136.
// A longer motif box or a shifted centre needs that sum done again.
const std::array<PictureLanguage, 11>& PictureLanguages() {
    static const std::array<PictureLanguage, 11> languages{{
        {"",
         {{
             {{{"корабли", {49, 63}}}, 19, 76},
             {{{"сеть", {77.5, 32.5}}}, 25, 48},
             {{{"один", {98, 24}}, {"игрок", {98, 45}}}, 21, 70},
             {{{"хэлп", {81, 29}}}, 25, 54},
         }}},
        {"en/",
         {{
             {{{"Ships", {49, 63}}}, 21, 76},
             {{{"Network", {78, 32.5}}}, 25, 52},
             {{{"One", {98, 24}}, {"player", {98, 45}}}, 21, 70},
             {{{"Help", {81, 29}}}, 25, 54},
         }}},
        {"uk/",
         {{
             {{{"Кораблі", {49, 63}}}, 19, 76},
             {{{"Мережа", {78, 32.5}}}, 25, 52},
             {{{"Один", {97, 24}}, {"гравець", {97, 45}}}, 21, 74},
             {{{"Довідка", {82, 29}}}, 25, 56},
         }}},
        {"be/",
         {{
             {{{"Караблі", {49, 63}}}, 19, 76},
             {{{"Сетка", {78, 32.5}}}, 25, 52},
             {{{"Адзін", {98, 24}}, {"гулец", {98, 45}}}, 21, 70},
             {{{"Даведка", {82, 29}}}, 25, 56},
         }}},
        {"kk/",
         {{
             {{{"Кемелер", {49, 63}}}, 19, 76},
             {{{"Желі", {78, 32.5}}}, 25, 52},
             {{{"Бір", {97, 24}}, {"ойыншы", {97, 45}}}, 21, 74},
             {{{"Көмек", {82, 29}}}, 25, 56},
         }}},
        {"pl/",
         {{
             {{{"Statki", {49, 63}}}, 21, 76},
             {{{"Sieć", {78, 32.5}}}, 25, 52},
             {{{"Jeden", {98, 24}}, {"gracz", {98, 45}}}, 21, 70},
             {{{"Pomoc", {82, 29}}}, 25, 56},
         }}},
        {"de/",
         {{
             {{{"Schiffe", {49, 63}}}, 21, 76},
             {{{"Netz", {78, 32.5}}}, 25, 52},
             {{{"Ein", {97, 24}}, {"Spieler", {97, 45}}}, 21, 74},
             {{{"Hilfe", {82, 29}}}, 25, 56},
         }}},
        {"fr/",
         {{
             {{{"Navires", {49, 63}}}, 21, 76},
             {{{"Réseau", {78, 32.5}}}, 25, 52},
             {{{"Un", {98, 24}}, {"joueur", {98, 45}}}, 21, 70},
             {{{"Aide", {82, 29}}}, 25, 56},
         }}},
        {"es/",
         {{
             {{{"Barcos", {49, 63}}}, 21, 76},
             {{{"Red", {78, 32.5}}}, 25, 52},
             {{{"Un", {97, 24}}, {"jugador", {97, 45}}}, 21, 74},
             {{{"Ayuda", {82, 29}}}, 25, 56},
         }}},
        {"it/",
         {{
             {{{"Navi", {49, 63}}}, 21, 76},
             {{{"Rete", {78, 32.5}}}, 25, 52},
             {{{"Un", {97, 24}}, {"giocatore", {97, 45}}}, 21, 74},
             {{{"Aiuto", {82, 29}}}, 25, 56},
         }}},
        {"pt/",
         {{
             {{{"Navios", {49, 63}}}, 21, 76},
             {{{"Rede", {78, 32.5}}}, 25, 52},
             {{{"Um", {97, 24}}, {"jogador", {97, 45}}}, 21, 74},
             {{{"Ajuda", {82, 29}}}, 25, 56},
         }}},
    }};
    return languages;
}

// Two entries for each look, in the order of Looks(), the normal one first: LaidOutMenuButtonWords
// takes entry 2 * look as the normal picture. The ids do not tell the state, as the lit picture
// has the higher id in the first two pairs and the lower one in the last two.
constexpr std::array<ButtonPicture, 8> BUTTON_PICTURES{{
    {165, 0, Glow::Normal, QSize(98, 88)},
    {166, 0, Glow::Lit, QSize(98, 85)},
    {167, 1, Glow::Normal, QSize(112, 65)},
    {168, 1, Glow::Lit, QSize(112, 65)},
    {170, 2, Glow::Normal, QSize(142, 68)},
    {169, 2, Glow::Lit, QSize(142, 68)},
    {177, 3, Glow::Normal, QSize(118, 58)},
    {176, 3, Glow::Lit, QSize(118, 58)},
}};

InkStyle MotifInk(Glow glow) {
    if (glow == Glow::Lit) {
        return {QColor(ART_GOLD_LIGHT), QColor(ART_GOLD), QColor(ART_NAVY_DEEP), 1.3,
                QColor(0, 0, 0, 80),    QPointF(1, 1.5)};
    }
    return {QColor(ART_IVORY),   QColor(176, 220, 246), QColor(ART_NAVY_DEEP), 1.3,
            QColor(0, 0, 0, 80), QPointF(1, 1.5)};
}

InkStyle WordInk(Glow glow) {
    InkStyle ink = MotifInk(glow);
    ink.outlineWidth = 1.6;
    return ink;
}

// Paints from the back forwards: halo, filled body with its outline, thin inner rim, then the
// gloss on the upper half. The halo has to come first so that the body covers its middle and
// leaves just the part outside the edge.
void PaintPlaque(QPainter& painter, const QRectF& plaque, Glow glow) {
    QPainterPath outline;
    outline.addRoundedRect(plaque, PLAQUE_RADIUS, PLAQUE_RADIUS);
    const bool lit = glow == Glow::Lit;
    if (lit) {
        PaintHalo(painter, outline, QColor(255, 246, 170, 255), 2);
    } else {
        PaintHalo(painter, outline, QColor(0, 50, 86, 130), 2, QPointF(1.5, 2));
    }
    QLinearGradient body(plaque.topLeft(), plaque.bottomLeft());
    body.setColorAt(0, lit ? QColor(74, 160, 228) : QColor(40, 96, 168));
    body.setColorAt(1, lit ? QColor(24, 86, 166) : QColor(12, 40, 92));
    painter.setPen(QPen(lit ? QColor(ART_GOLD) : QColor(ART_NAVY_DEEP), lit ? 1.8 : 1.4));
    painter.setBrush(body);
    painter.drawPath(outline);

    // The rim lies 2 pixels inside the plaque, and its corner radius shrinks by the same 2, from
    // 11 to 9, so the curves stay parallel. The gloss below does the same with 3.
    painter.setPen(QPen(QColor(255, 255, 255, lit ? 110 : 70), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(plaque.adjusted(2, 2, -2, -2), PLAQUE_RADIUS - 2, PLAQUE_RADIUS - 2);

    // Ends at the plaque's middle height. For the first button the plaque is 86 by 76 at (6, 6),
    // so the gloss is 80 by 35 at (9, 9). It fades to fully transparent at its lower edge, so no
    // line shows there.
    const QRectF gloss = plaque.adjusted(3, 3, -3, -plaque.height() / 2);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, lit ? 90 : 60));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, PLAQUE_RADIUS - 3, PLAQUE_RADIUS - 3);
}

void PaintMotif(QPainter& painter, const ButtonLook& look, Glow glow) {
    const InkStyle ink = MotifInk(glow);
    const QRectF& box = look.motifBox;
    switch (look.motif) {
    case Motif::Warship: {
        // The ship gives up the lowest 6 pixels of the box to the sea. In the box of 64 by 29 at
        // (17, 15) the hull ends at y 38 and the waves take 40 to 44.
        PaintInked(painter, WarshipShape(box.adjusted(0, 0, 0, -6)), ink);
        InkStyle sea = ink;
        // Both ends of the fill get one colour, so the water is flat, not shaded like the ship.
        sea.fillTop = sea.fillBottom =
            glow == Glow::Lit ? QColor(150, 232, 255) : QColor(96, 196, 240);
        sea.outlineWidth = 0.9;
        PaintInked(painter,
                   WavesShape(QRectF(box.left() - 3, box.bottom() - 4, box.width() + 6, 4), 5, 1.6),
                   sea);
        break;
    }
    case Motif::Radar: {
        QPainterPath bezel;
        bezel.addEllipse(box);
        // Cuts the inner disc out of the outer one, leaving a ring 4 pixels wide that frames the
        // screen.
        bezel = bezel.subtracted([&box] {
            QPainterPath screen;
            screen.addEllipse(box.adjusted(4, 4, -4, -4));
            return screen;
        }());
        // The screen goes first, with the same inset of 4 as the hole in the bezel, so that the
        // inked ring then covers the seam between them.
        PaintRadarScreen(painter, box.adjusted(4, 4, -4, -4),
                         glow == Glow::Lit ? QColor(150, 255, 170) : QColor(90, 230, 140));
        PaintInked(painter, bezel, ink);
        break;
    }
    case Motif::Helm:
        PaintInked(painter, HelmShape(box), ink);
        break;
    case Motif::Lifebuoy: {
        PaintInked(painter, LifebuoyShape(box), ink);
        // Laid over the inked ring, which must already be there. The bands are built for the same
        // box, so they fall exactly on the ring.
        painter.fillPath(LifebuoyBands(box),
                         glow == Glow::Lit ? QColor(244, 72, 56) : QColor(ART_SIGNAL_RED));
        break;
    }
    }
}

// Used for both painting and measuring, so the reported bounds belong to the letters really drawn.
QPainterPath WordOutline(const ButtonWords& words, const WordLine& word) {
    return TextCentred(FontFace::SansBold, QString::fromUtf8(word.text), words.letterSize,
                       word.centre, words.maxWordWidth);
}

// A picture of 98 by 88 gives a plaque of 86 by 76 with its corner at (6, 6).
QRectF PlaqueOf(const ButtonLook& look) {
    return QRectF(QPointF(0, 0), QSizeF(look.size))
        .adjusted(PLAQUE_MARGIN, PLAQUE_MARGIN, -PLAQUE_MARGIN, -PLAQUE_MARGIN);
}

// A button is drawn at its normal size; the lit picture of the first button, a few rows
// shorter, is the same drawing squeezed, so both look alike once the window stretches them.
QImage ButtonImage(const ButtonLook& look, const ButtonWords& words, Glow glow, QSize stored,
                   int scale) {
    // Always the look's normal size, even for a picture stored smaller; the drawing code below
    // never sees the stored size.
    QImage canvas = NewCanvas(look.size, QColor(ART_TILE), scale);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPlaque(painter, PlaqueOf(look), glow);
    PaintMotif(painter, look, glow);
    for (const WordLine& word : words.lines) {
        PaintInked(painter, WordOutline(words, word), WordInk(glow));
    }
    // The painter must let go of the canvas before the canvas is replaced by its scaled copy.
    painter.end();
    if (stored != look.size) {
        // Here the size is in real pixels, hence the factor: 98 by 85 at scale 2 becomes 196 by
        // 170. The aspect ratio is given up on purpose, as only the height differs.
        canvas = canvas.scaled(stored * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return canvas.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Returns eight pictures for each language at the one given scale, each with its path; nothing is
// written to disk here.
ArtPieces PaintMenuButtons(int scale) {
    ArtPieces pieces;
    for (const PictureLanguage& language : PictureLanguages()) {
        const QString folder = QString::fromLatin1(language.folder) + "image";
        for (const ButtonPicture& picture : BUTTON_PICTURES) {
            const auto look = static_cast<size_t>(picture.look);
            pieces.push_back({ArtPath(folder.toLatin1().constData(), picture.id, "jpg", scale),
                              ButtonImage(Looks()[look], language.words[look], picture.glow,
                                          picture.size, scale)});
        }
    }
    return pieces;
}

// Gives one entry per language and look, not per stored picture, since both states have the same
// layout.
std::vector<MenuButtonWords> LaidOutMenuButtonWords() {
    std::vector<MenuButtonWords> laidOut;
    for (const PictureLanguage& language : PictureLanguages()) {
        for (size_t look = 0; look < Looks().size(); ++look) {
            const ButtonWords& words = language.words[look];
            MenuButtonWords button{QString::fromLatin1(language.folder) + "image",
                                   BUTTON_PICTURES[2 * look].id,
                                   PlaqueOf(Looks()[look]),
                                   Looks()[look].motifBox,
                                   {},
                                   {},
                                   words.letterSize};
            for (const WordLine& word : words.lines) {
                button.texts << QString::fromUtf8(word.text);
                // The bounds of the bare letters; the outline that WordInk adds reaches a little
                // beyond them.
                button.lines.push_back(WordOutline(words, word).boundingRect());
                // Starts at the nominal letter size and keeps the lowest size of the button's
                // lines, so one long word is enough to bring it down.
                button.smallestLetterSize =
                    std::min(button.smallestLetterSize,
                             CentredPixelSize(FontFace::SansBold, QString::fromUtf8(word.text),
                                              words.letterSize, words.maxWordWidth));
            }
            laidOut.push_back(button);
        }
    }
    return laidOut;
}

} // namespace artgen
