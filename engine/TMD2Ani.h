#pragma once

// One defined MD2 frame range of an entity.
struct TMD2Ani {
    int Start = 0;
    int End = 0;
};
