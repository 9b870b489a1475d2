// What the main window says of the record of games at a game's end, and its
// statistics page.
#include "fleethistoryfile.h"
#include "kelvoradlg.h"
#include "messagebox.h"
#include "zoom.h"

#include <QScreen>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct RecordText {
    Q_DECLARE_TR_FUNCTIONS(RecordText)
};

ComputerLevel LevelOf(Opponent opponent) {
    switch (opponent) {
    case Opponent::Easy:
        return ComputerLevel::Easy;
    case Opponent::Hard:
        return ComputerLevel::Hard;
    case Opponent::Normal:
    case Opponent::Network:
        break;
    }
    return ComputerLevel::Normal;
}

QString Congratulation(const NewBest& best) {
    return RecordText::tr("A new personal best at the \"%1\" level! Shots to win: %2; the best "
                          "before: %3.")
        .arg(CKelvoraDlg::LevelName(LevelOf(best.level)))
        .arg(best.shots)
        .arg(best.previous.shots);
}

} // namespace

void CKelvoraDlg::OnGameRecorded(const RecordNews& news) {
    if (news.state != RecordState::Kept) {
        if (news.state != RecordState::NotKept && !m_recordTroubleSaid) {
            m_recordTroubleSaid = true;
            const QString path =
                QFileInfo(QFile::decodeName(m_recorder.Path().c_str())).absoluteFilePath();
            platform::MessageBox(
                RecordText::tr("The record of games '%1' cannot be read or written. "
                               "It is left as it is, and the games of this run are "
                               "not recorded.")
                    .arg(path));
        }
        return;
    }
    RefreshBests();
    if (news.newBest) {
        platform::MessageBox(Congratulation(*news.newBest));
    }
}

// Read when the box comes up and after each game kept while it shows, never
// at start-up.
void CKelvoraDlg::RefreshBests() {
    if (m_bests && m_bests->isVisible()) {
        m_bests->Show(bestsbox::BestsOf(LoadGameRecord(m_recorder.Path()).games));
    }
}

// At the window's zoom, or the largest that fits on its screen.
void CKelvoraDlg::OpenStatistics() {
    if (!m_statsPage) {
        m_statsPage =
            std::make_unique<CStatsPage>(this, m_recorder.Path(), FleetHistoryPath(m_dataFilePath));
        m_statsPage->OnCleared([this] { RefreshBests(); });
    }
    const QSize page(CStatsPage::WIDTH, CStatsPage::HEIGHT);
    m_statsPage->SetZoom(std::min<double>(
        Zoom(), platform::LargestZoomFitting(page, screen()->availableGeometry().size())));
    m_statsPage->Refresh();
    OpenCentred(*m_statsPage);
}
