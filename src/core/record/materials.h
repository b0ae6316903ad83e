#pragma once

#include <array>

namespace brevanta {

/// Wood, paint, fabric, metal, cotton, glass, bamboo and flower, numbered from 1. Each has its machine.
inline constexpr int kMaterialCount = 8;

/// Entry i belongs to material i + 1.
template <class T>
using PerMaterial = std::array<T, kMaterialCount>;

using MaterialAmounts = PerMaterial<double>;

}  // namespace brevanta
