#pragma once

// Calls into engine parts that are not built yet. Each does nothing until its part fills it in.

// Adds the start-up texture filter: empty text (every file name) with flags 9 (colour, mipmapped).
void AddStartupTextureFilter();
// Frees every texture of the texture cache.
void FreeCachedTextures();
