/*
 * Finds the move that restores symmetry through the centre. Reply picks its one candidate from the
 * marks alone, then has Mirrored check marks and playable cells in the position after it.
 */
#include "board/ReflectionRule.h"

template <class Layout>
bool ReflectionRule<Layout>::Mirrored(const Position& position) {
    const auto& geometry = position.geometry();
    const int centre = geometry.centre();
    if (centre < 0 || position.marks().Has(centre) || position.playable().Has(centre)) return false;
    return geometry.Reflect(position.marks()) == position.marks() &&
           geometry.Reflect(position.playable()) == position.playable();
}

template <class Layout>
int ReflectionRule<Layout>::Reply(const Position& position) {
    const auto& geometry = position.geometry();
    if (geometry.centre() < 0) return -1;
    // The one mark without a mirror, if there is exactly one, names the reply.
    const auto unmatched = position.marks() & ~geometry.Reflect(position.marks());
    // One mark can pair off only one other, so two or more unmatched marks leave no reply. A
    // marked centre is its own mirror and does not show up here; Mirrored rejects it.
    if (unmatched.Empty() || unmatched.WithoutLowest().Any()) return -1;
    const int reply = geometry.Reflect(unmatched.Lowest());
    if (!position.playable().Has(reply) || !Mirrored(position.After(reply))) return -1;
    return reply;
}

template class ReflectionRule<NarrowLayout>;
template class ReflectionRule<WideLayout>;
