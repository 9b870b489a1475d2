// IpAddressField is the IPv4 address control of a dialog: four fields of
// 0 to 255 between dots. Its value is one 32-bit number with the first field
// in the most significant byte; an empty field counts as 0, so a blank
// control reads 0.
#pragma once

#include <QFrame>

#include <array>
#include <cstdint>

class QLineEdit;

namespace platform {

class IpAddressField : public QFrame {
public:
    explicit IpAddressField(QWidget* parent = nullptr);

    std::uint32_t Address() const;
    void SetAddress(std::uint32_t address);
    // One of the four fields, 0 being the leftmost.
    QLineEdit* Field(int index) const { return m_fields.at(static_cast<std::size_t>(index)); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnEdited(std::size_t index);
    void MoveToFieldAfter(std::size_t index);

    std::array<QLineEdit*, 4> m_fields{};
};

} // namespace platform
