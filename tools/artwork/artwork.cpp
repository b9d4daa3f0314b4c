// cvt_artwork [--module PATH] OUTDIR
//
// Loads the built Linux module, walks every gauge's element chain for the bitmap ids its records
// name, checks them against the numbering rules and writes one generated 8-bit picture per id to
// OUTDIR/bmp, with OUTDIR/cvTalvero.rc binding them as German RT_BITMAP resources for windres.
// A dial's word that finds no place clear of what its gauge draws over the dial is named on stderr.
#include <cstdio>
#include <exception>
#include <string>

#include "cockpit.h"
#include "draw.h"
#include "walk.h"

int main(int argc, char** argv) {
    std::string module = host::module_path();
    std::string outdir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc) {
            module = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && outdir.empty()) {
            outdir = arg;
        } else {
            outdir.clear();
            break;
        }
    }
    if (outdir.empty()) {
        std::fprintf(stderr, "usage: cvt_artwork [--module PATH] OUTDIR\n");
        return 2;
    }
    try {
        host::Module m(module);
        artwork::Plan plan = artwork::plan_pictures(m.linkage());
        if (!plan.violations.empty()) {
            for (const std::string& v : plan.violations) std::fprintf(stderr, "cvt_artwork: %s\n", v.c_str());
            std::fprintf(stderr, "cvt_artwork: %zu numbering faults in %s; no pictures written\n",
                         plan.violations.size(), module.c_str());
            return 1;
        }
        artwork::Written w = artwork::write_artwork(plan, outdir);
        // Drawn all the same, so that the gauge can be seen and its elements moved.
        for (const std::string& h : artwork::hidden_dial_words(plan))
            std::fprintf(stderr, "cvt_artwork: %s lies under something of its gauge wherever it may stand on its dial\n", h.c_str());
        std::printf("cvt_artwork: %d pictures written to %s (%d wholly black) for %d gauges, %d elements\n",
                    w.pictures, outdir.c_str(), w.black, plan.gauges, plan.elements);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cvt_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
