#include "championslist.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

struct ChampionsText {
    Q_DECLARE_TR_FUNCTIONS(Champions)
};

// Draws a row as its name under the header's first column and its rating
// under the second.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(QHeaderView& header, QObject* parent)
        : QStyledItemDelegate(parent), m_header(header) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString text = row.text;
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
        const QString name = space < 0 ? text : text.left(space);
        const QString rating = space < 0 ? QString() : text.mid(space + 1);
        row.text.clear();
        QStyle* style = row.widget != nullptr ? row.widget->style() : nullptr;
        if (style != nullptr) {
            style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        }
        const int margin = 3;
        const int ratingLeft = m_header.sectionViewportPosition(1);
        const QRect nameRect(row.rect.left() + margin, row.rect.top(),
                             ratingLeft - row.rect.left() - 2 * margin, row.rect.height());
        const QRect ratingRect(ratingLeft, row.rect.top(), m_header.sectionSize(1) - margin,
                               row.rect.height());
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(
            row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                          row.fontMetrics.elidedText(name, Qt::ElideRight, nameRect.width()));
        painter->drawText(ratingRect, Qt::AlignRight | Qt::AlignVCenter, rating);
        painter->restore();
    }

    // One line, whatever the name's length: a long name is elided.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        return {1, row.fontMetrics.height() + 2};
    }

private:
    const QHeaderView& m_header;
};

} // namespace

CChampionsList::CChampionsList(platform::Window* parent, const QRect& rect)
    : CPanelList(parent, rect), m_columns(0, 2), m_header(new QHeaderView(Qt::Horizontal, this)) {
    m_header->setModel(&m_columns);
    m_header->setSectionsClickable(false);
    m_header->setSectionResizeMode(0, QHeaderView::Stretch);
    m_header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Flat in the panel colour, over a thin line as the list's own border.
    m_header->setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; border: none; "
                                           "border-bottom: 1px solid palette(text); "
                                           "padding: 0 3px; }")
                                .arg(PANEL_COLOUR.name()));
    //: The heading over the champions' names in the side panel
    m_columns.setHeaderData(0, Qt::Horizontal, ChampionsText::tr("Name"));
    //: The heading over the champions' ratings (percent of shots that hit)
    m_columns.setHeaderData(1, Qt::Horizontal, ChampionsText::tr("Rating"));
    m_columns.setHeaderData(1, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
    setItemDelegate(new RowDelegate(*m_header, this));
}

// The header stands over the rows, inside the frame, as wide as they are.
void CChampionsList::updateGeometries() {
    const int height = m_header->sizeHint().height();
    setViewportMargins(0, height, 0, 0);
    const QRect view = viewport()->geometry();
    m_header->setGeometry(view.left(), view.top() - height, view.width(), height);
    CPanelList::updateGeometries();
}
