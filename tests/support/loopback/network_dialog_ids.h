// The network dialog's buttons, list and address field, by the ids that
// tests press and fill them by.
#pragma once

namespace nettest {

constexpr int ID_EXIT = 1;
constexpr int ID_CREATE = 2;
constexpr int ID_CONNECT = 3;
constexpr int ID_MANUAL = 4;
constexpr int ID_SERVER_LIST = 1005;
constexpr int ID_ADDRESS = 1014;
constexpr int ID_ADDRESS_YES = 1015;

} // namespace nettest
