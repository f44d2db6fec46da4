// Another game's claims, for the tests that need a second process: claims
// surnames in its working directory one after the other, as sign-ins do.
//
//   claim_probe <surname>...
//
// Prints "granted" or "refused" for each, one a line; the claim moves to each
// surname granted. It then holds its claim until its standard input ends, and
// ends by returning from main, so that its claim goes as a halt lets it go.

#include "scores/ScoreClaim.h"

#include <cstdio>

namespace {

ScoreClaim claim;

}  // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        std::optional<ScoreClaim> taken = ScoreClaim::Take(QString::fromLocal8Bit(argv[i]));
        std::puts(taken ? "granted" : "refused");
        if (taken)
            claim = std::move(*taken);
    }
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
