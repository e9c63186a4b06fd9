#pragma once
// A walk over a list of sibling gumps that survives deletions: the CGump destructor moves every
// walk in progress past the gump it deletes. Every loop whose steps may delete gumps, its own
// or any other, walks with one:
//
//     for (GumpWalk walk(head); CGump* g = walk.Next();)
//         if (g->ClosesOnEscape()) delete g;
//
// Each walk has its own cursor, so walks nested through destructors and handlers never share one.

class CGump;

class GumpWalk {
public:
    enum Direction { kTowardsBack, kTowardsFront };

    explicit GumpWalk(CGump* first, Direction direction = kTowardsBack);
    ~GumpWalk();
    GumpWalk(const GumpWalk&) = delete;
    GumpWalk& operator=(const GumpWalk&) = delete;

    // The gump to visit now, or null at the end; the walk already holds the one after it.
    CGump* Next();

    // From the CGump destructor: every walk that would visit the gump goes on past it.
    static void SkipDeleted(CGump* dying);

private:
    CGump* Following(CGump* gump) const;

    CGump* gump_;
    Direction direction_;
    GumpWalk* older_ = nullptr;
    GumpWalk* newer_ = nullptr;

    static GumpWalk* newest_;
};
