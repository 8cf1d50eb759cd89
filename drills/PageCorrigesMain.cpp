// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the answer key of the eight series to the file named on the command line.
#include <cstdio>
#include <fstream>
#include <vector>

#include "drills/PageCorriges.h"
#include "drills/series/Series.h"
#include "toolkit/Application.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corriges FILE.html\n");
        return 2;
    }
    toolkit::UseOffscreenPlatformUnlessTold();
    int qtArgc = 1;
    toolkit::Application application(qtArgc, argv, "corriges");
    const std::vector<Pivra::SerieNommee> series{
#include "ToutesLesSeries.inc"
    };
    const std::string page = Pivra::PageCorriges(series);
    std::ofstream sortie(argv[1], std::ios::binary);
    sortie << page;
    sortie.close();
    if (!sortie) {
        std::fprintf(stderr, "corriges: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
