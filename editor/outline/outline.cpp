/*
 * Shoelace sum over a ring, its sign set by the ring's direction.
 */
#include "editor/outline/outline.h"

#include <cstddef>

double doubledArea(const Ring& ring) {
    double sum = 0;
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const OutlinePoint& a = ring[i];
        // The wrap closes the ring; an empty ring never reaches this modulo.
        const OutlinePoint& b = ring[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}
