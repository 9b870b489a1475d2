// CChampionsList is the champions table in the side panel: the panel list's
// rows under a header that names its two columns, each row's name in the
// first and its rating (what follows the row's last space) in the second,
// right-aligned. The rows' texts stay as they are; only their drawing splits
// them.
#pragma once

#include "panellist.h"

#include <QStandardItemModel>

class QHeaderView;

class CChampionsList : public CPanelList {
public:
    CChampionsList(platform::Window* parent, const QRect& rect);

    const QHeaderView& Header() const { return *m_header; }

protected:
    void updateGeometries() override;

private:
    QStandardItemModel m_columns;
    QHeaderView* m_header;
};
