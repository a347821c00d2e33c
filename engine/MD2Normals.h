#pragma once

// The MD2 format's table of vertex normals: entry n at 3n, 3n + 1, 3n + 2 (x, y, z).
constexpr int md2NormalCount = 162;
extern const float anorms[md2NormalCount * 3];
