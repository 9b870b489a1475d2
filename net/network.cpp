#include "net/network.h"

#include <chrono>
#include <thread>

CNetwork::~CNetwork() { StopNetwork(); }

void CNetwork::StartNetwork() {}

void CNetwork::StopNetwork() {}

void CNetwork::CloseConnection() {}

int CNetwork::SendToPeer(const std::uint8_t*, int) { return HasGameSocket() ? 0 : -1; }

void CNetwork::WaitSeconds(int n) { std::this_thread::sleep_for(std::chrono::seconds(n)); }
