#pragma once

#include "data/database.h"

#include <array>
#include <cstddef>

class QSqlDriver;

namespace db {

// What a thread keeps of its last few connections' drivers (a value looked up by the
// connection's name in the registry or read from the driver), good while no connection is
// opened, closed or opened again through the layer (listingChanges()): the layer alone
// makes and ends the drivers of the connections it lists.
template <typename T, std::size_t N = 4>
class KeptPerDriver {
public:
    // The value kept for the driver since the listing's last change, or null.
    T *find(const QSqlDriver *driver)
    {
        const quint64 at = listingChanges();
        for (Slot &s : m_slots)
            if (s.driver && s.driver == driver && s.at == at) return &s.value;
        return nullptr;
    }
    // `value` kept for the driver (in place of the one kept longest).
    T &keep(const QSqlDriver *driver, T value)
    {
        Slot &s = m_slots[m_next];
        m_next = (m_next + 1) % N;
        s = Slot{driver, listingChanges(), std::move(value)};
        return s.value;
    }

private:
    struct Slot {
        const QSqlDriver *driver = nullptr;
        quint64 at = 0;
        T value{};
    };
    std::array<Slot, N> m_slots{};
    std::size_t m_next = 0;
};

}  // namespace db
