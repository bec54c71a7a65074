#pragma once

// Readers and writers of enumeration names kept in a table indexed by the
// enumeration's value.

#include <QLatin1String>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace qiv::names {

// The name of `value`, or the name at `fallback` for a value outside the table.
template<typename Enum, std::size_t N>
QString nameOf(const std::array<QLatin1String, N> &names, Enum value, std::size_t fallback = 0)
{
    const int i = int(value);
    if (i < 0 || i >= int(N))
        return names[fallback];
    return names[std::size_t(i)];
}

// The value named `name`, or none when no name matches.
template<typename Enum, std::size_t N>
std::optional<Enum> find(const std::array<QLatin1String, N> &names, const QString &name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return Enum(int(i));
    }
    return std::nullopt;
}

// The value named `name`, or `fallback` when no name matches.
template<typename Enum, std::size_t N>
Enum valueOf(const std::array<QLatin1String, N> &names, const QString &name, Enum fallback)
{
    return find<Enum>(names, name).value_or(fallback);
}

} // namespace qiv::names
