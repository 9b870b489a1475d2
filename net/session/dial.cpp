#include "dial.h"

#include <utility>

namespace net {

CDial::CDial(Attempt attempt, DoneHandler onDone)
    : m_attempt(std::move(attempt)), m_onDone(std::move(onDone)) {}

std::shared_ptr<CDial> CDial::Start(Attempt attempt, DoneHandler onDone) {
    std::shared_ptr<CDial> dial(new CDial(std::move(attempt), std::move(onDone)));
    dial->m_worker.Start([self = dial] { self->Run(); });
    return dial;
}

void CDial::Stop() {
    m_stopped = true;
    m_worker.RequestStop();
}

void CDial::Run() {
    Dialed dialed = m_attempt(m_worker.StopSignal());
    m_worker.RunOnUi([this, &dialed] {
        if (!m_stopped) {
            m_onDone(std::move(dialed));
        }
        return true;
    });
}

} // namespace net
