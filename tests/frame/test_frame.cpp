// The module frame as the simulator sees it: exported records, the gauge table, headers, the
// shared routines and the records' layout in the built module.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "cockpit.h"

namespace {
using namespace cvt;

// The gauge table as the panel configuration expects it.
const std::array<const char*, 120> expected_names = {
    "Msnd", "Masterbat", "Acpwr", "Ctr", "Bleedair", "Tempcon", "Tempset", "Apu", "Engstart", "Ductc",
    "Cabc", "Acdc", "Acdcsw", "Acload", "Gendrive", "Apuins", "Windshield", "Stewcall", "Pitot", "Grdpsi",
    "Icepsi", "Airfoil", "Antiice", "Aitest", "Aimain", "Emerlight", "Diffpress", "Ramair", "Cabvs", "Spdrive",
    "Mancon", "Cabalt", "Ovhtoggle", "Vhf1nav", "Vhf2nav", "Avimaster", "Comm", "Adf", "Transponder", "Selcall",
    "Dhgpws", "Flightrec", "Micsel", "Trim", "Hydp", "Apcon", "Thleft", "Ldmain", "Lightsp", "Ttc",
    "Checktg", "Lightspp", "Firesw", "Cutoff", "Thright", "Engn1", "Engtgt", "Eng1n2", "Eng2n2", "Eng1ins",
    "Eng2ins", "Rmi", "Hsi", "Altimeter", "Adi", "Clock", "Markers", "Airspeed", "Fuelrl", "Fuelc",
    "Radalt", "Aplight", "Adisafe", "Fuelshut", "Cafire", "Liftdump", "Wiskey", "Nav1rad", "Ovhmain", "Stall",
    "Cainstlg", "Sbrake", "Apulg", "Sbrakelg", "Stabind", "Apcourse", "Pullup", "Apalt", "Caradar", "Gear",
    "Apmode", "Coltsw", "Pselect", "Cat2apsys", "Ffsys", "Apset", "Vsitcas", "Flapind", "Oat", "Fowarn",
    "Fobrake", "Fouti", "Foflt", "Foinstlg", "Fofire", "Fopselect", "Gearind", "Pedtg", "Thrtg", "Masterwarn",
    "Gustlock", "Fdir", "Pushback", "Intro", "Cvsnd", "Aitestfsx", "Fuelreq", "Vcthleft", "Vcthright", "Vcbrake",
};

// Headers of these gauges must have a null callback. Any other gauge whose root element has a
// child list must have one. A gauge that is neither listed here nor has children may go either
// way, because the header test leaves that case open.
const std::set<std::string> without_gauge_callback = {"Ovhtoggle", "Checktg", "Fopselect", "Pedtg",
                                                      "Thrtg",     "Intro",   "Cvsnd"};

// Reads the records of the real module file, not the test's copy of the structs' definitions.
class BuiltModule : public ::testing::Test {
protected:
    // The order of these two members matters. Members are initialised in declaration order, and
    // linkage is a reference obtained through module. GoogleTest builds a new fixture for each
    // test, so every TEST_F constructs its own host::Module.
    std::unique_ptr<host::Module> module = std::make_unique<host::Module>(host::module_path());
    LinkageRecord& linkage = module->linkage();
};

// Reads sizeof(T) bytes at a byte offset and widens them to u32. The offsets in the tests are
// plain numbers, so the layout is pinned: reading through field names would still pass if the
// struct definition and the module shifted together. memcpy avoids alignment and aliasing trouble.
template <typename T>
u32 word_at(const void* record, std::size_t offset) {
    T v;
    std::memcpy(&v, static_cast<const u8*>(record) + offset, sizeof v);
    return static_cast<u32>(v);
}

TEST_F(BuiltModule, LinkageNamesTheModuleItsRoutinesAndVersion) {
    EXPECT_EQ(word_at<u32>(&linkage, 0), 0x13u);
    EXPECT_NE(word_at<u32>(&linkage, 4), 0u);   // module_init
    EXPECT_NE(word_at<u32>(&linkage, 8), 0u);   // module_deinit
    EXPECT_EQ(word_at<u32>(&linkage, 12), 0u);
    EXPECT_EQ(word_at<u32>(&linkage, 16), 0u);
    EXPECT_EQ(word_at<u32>(&linkage, 20), 0x900u);
    // There is nothing to compare here. The calls show that both pointers lead to callable code,
    // in the order init, then deinit.
    linkage.module_init();
    linkage.module_deinit();
}

TEST_F(BuiltModule, ImportTableHoldsOneEntryForTheHostTable) {
    // The record is read as two pairs of words. Only the first word is nonzero. The word at offset
    // 4 must still be zero at this point, so a module or loader that filled it in during loading
    // would fail here.
    ImportTableRecord& t = module->import_table();
    EXPECT_EQ(word_at<u32>(&t, 0), 0x0Fu);
    EXPECT_EQ(word_at<u32>(&t, 4), 0u);
    EXPECT_EQ(word_at<u32>(&t, 8), 0u);
    EXPECT_EQ(word_at<u32>(&t, 12), 0u);
}

TEST_F(BuiltModule, GaugeTableListsTheHundredAndTwentyGaugesInOrderThenNull) {
    for (std::size_t i = 0; i < expected_names.size(); ++i) {
        GaugeHeader* g = linkage.gauges[i];
        // This must be an ASSERT because the next line dereferences g. A table that is too short
        // then stops with its entry number, counted from 1, instead of crashing.
        ASSERT_NE(g, nullptr) << "entry " << i + 1;
        EXPECT_STREQ(g->name, expected_names[i]) << "entry " << i + 1;
    }
    // The other tests walk the table until they meet this null, so without it their loops would
    // run past the last gauge.
    EXPECT_EQ(linkage.gauges[120], nullptr);
}

TEST_F(BuiltModule, EveryHeaderCarriesVersionWidthSharedRoutinesOneRootAndAMouseList) {
    GaugeHeader* first = linkage.gauges[0];
    for (GaugeHeader** gp = linkage.gauges; *gp; ++gp) {
        GaugeHeader* g = *gp;
        SCOPED_TRACE(g->name);
        EXPECT_EQ(g->version, 800u);
        if (std::string(g->name) == "Intro")
            EXPECT_EQ(g->width, 1280u);
        else
            EXPECT_TRUE(g->width >= 20 && g->width <= 450) << g->width;
        // Offsets 12, 16 and so on up to 36 make seven words, one for each of routine_1 to
        // routine_7. Comparing them with the first gauge's words proves that all headers share the
        // same routines, without needing to know their addresses.
        for (std::size_t off = 12; off <= 36; off += 4)
            EXPECT_EQ(word_at<u32>(g, off), word_at<u32>(first, off)) << "routine at +" << off;
        EXPECT_EQ(word_at<u32>(g, 40), 0u);
        // This loop covers the eight words from 48 to 76 and the next one the 42 words from 88 to
        // 252. The words at 44, 80 and 84 are not held to zero.
        for (std::size_t off = 48; off < 80; off += 4) EXPECT_EQ(word_at<u32>(g, off), 0u) << "+" << off;
        for (std::size_t off = 88; off < 256; off += 4) EXPECT_EQ(word_at<u32>(g, off), 0u) << "+" << off;

        // The ASSERTs guard the dereferences below. The list must hold exactly one root and then a
        // null.
        ASSERT_NE(g->elements, nullptr);
        ASSERT_NE(g->elements[0], nullptr);
        EXPECT_EQ(g->elements[1], nullptr);
        ElementBase* root = g->elements[0];
        EXPECT_EQ(root->kind, ELEMENT_STATIC_IMAGE);
        EXPECT_EQ(root->x, 0);
        EXPECT_EQ(root->y, 0);
        EXPECT_EQ(root->image_flags, u32{IMAGE_FLAG_1});
        EXPECT_EQ(root->failures, nullptr);

        ASSERT_NE(g->mouse, nullptr);
        EXPECT_EQ(g->mouse[0].kind, u32{MOUSE_AREA_PARENT});
        // ORing the four fields gives zero only if each of them is zero, so one check covers them
        // all, negative values included.
        EXPECT_EQ(g->mouse[0].x | g->mouse[0].y | g->mouse[0].width | g->mouse[0].height, 0);
        bool has_layers = g->elements[0]->children != nullptr;
        if (without_gauge_callback.count(g->name)) {
            EXPECT_EQ(g->callback, nullptr);
        } else if (has_layers) {
            EXPECT_NE(g->callback, nullptr);
        }
    }
}

// Every element belongs to its own gauge, the chain is linear and each child list holds one pointer.
TEST_F(BuiltModule, ElementChainsAreLinearAndOwnedByTheirGauge) {
    for (GaugeHeader** gp = linkage.gauges; *gp; ++gp) {
        SCOPED_TRACE((*gp)->name);
        int n = 0;
        // Follows the first child down from the root and counts the root as well. The walk ends at
        // a null child list or at a list whose first entry is null.
        for (ElementBase* e = (*gp)->elements[0]; e; e = e->children ? e->children[0] : nullptr, ++n) {
            EXPECT_EQ(e->gauge, *gp);
            EXPECT_LE(e->kind, u32{ELEMENT_SPRITE});
            if (e->children) {
                // With no second pointer in any list, following children[0] alone reaches every
                // element of the gauge.
                EXPECT_EQ(e->children[1], nullptr);
            }
            // Only this one bit is required, since elements further down may carry other flags.
            // The root is held to exactly IMAGE_FLAG_1 by the header test.
            EXPECT_EQ(e->image_flags & IMAGE_FLAG_1, u32{IMAGE_FLAG_1});
            if (e->kind == ELEMENT_STRING) {
                EXPECT_EQ(e->bitmap_id, -1);
            }
            if (e->failures) {
                EXPECT_EQ(e->failures[0].key, 20u);
            }
        }
        EXPECT_GE(n, 1);
    }
}

// Mouse lists: outer parent, nested groups closed by end-parents, outer end-parent, end; cursors
// only on child areas.
TEST_F(BuiltModule, MouseListsAreBalancedAndEnded) {
    for (GaugeHeader** gp = linkage.gauges; *gp; ++gp) {
        SCOPED_TRACE((*gp)->name);
        // Counts the open groups. For parent, parent, child, end-parent, end-parent, end, the
        // depth after each entry is 1, 2, 2, 1, 0, 0.
        int depth = 0;
        const MouseArea* a = (*gp)->mouse;
        for (;; ++a) {
            if (a->kind == MOUSE_AREA_PARENT) ++depth;
            if (a->kind == MOUSE_AREA_END_PARENT) --depth;
            if (a->kind == MOUSE_AREA_CHILD) {
                EXPECT_TRUE(a->cursor == CURSOR_CLICK || a->cursor == CURSOR_UP || a->cursor == CURSOR_DOWN);
                EXPECT_NE(a->flags, 0u);
                EXPECT_NE(a->target.function, nullptr);
            } else {
                EXPECT_EQ(a->cursor, CURSOR_NONE);
                EXPECT_EQ(a->flags, 0u);
            }
            // This has to come before the depth test: depth is already 0 at the end entry, and
            // looking at a[1] from there would read beyond the list.
            if (a->kind == MOUSE_AREA_END) break;
            if (depth == 0) {
                EXPECT_EQ(a[1].kind, u32{MOUSE_AREA_END});
                // Depth 0 is legal only on the end-parent that closes the outer group. Anything
                // else, such as a list that opens with a child area, stops the test before the
                // walk goes further.
                ASSERT_EQ(a->kind, u32{MOUSE_AREA_END_PARENT});
            }
        }
        EXPECT_EQ(depth, 0);
    }
}

// ---- the shared header routines --------------------------------------------------------------

TEST(HeaderRoutines, PassTheSoundManagersRootElementWhicheverGaugeCallsThem) {
    host::Cockpit c;
    ElementBase* msnd_root = c.gauge("Msnd")->elements[0];
    for (const char* name : {"Vcbrake", "Masterbat", "Msnd"}) {
        // Clears the previous gauge's calls, so the count of seven below belongs to this gauge
        // alone.
        c.clear_log();
        GaugeHeader* g = c.gauge(name);
        g->routine_1();
        g->routine_2(77);
        g->routine_3();
        g->routine_4();
        g->routine_5(88);
        g->routine_6();
        g->routine_7();
        const auto& calls = c.element_op_calls();
        ASSERT_EQ(calls.size(), 7u) << name;
        // Slot 30 is skipped: routine_7 goes to slot 31. Only routine_2 and routine_5 take an
        // argument, and 77 and 88 differ so that a mix-up would show. The other five must pass 0.
        const u32 slots[] = {24, 25, 26, 27, 28, 29, 31};
        const u32 values[] = {0, 77, 0, 0, 88, 0, 0};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(calls[i].slot, slots[i]) << name;
            EXPECT_EQ(calls[i].element, msnd_root) << name;
            EXPECT_EQ(calls[i].value, values[i]) << name;
        }
    }
}

// ---- the Windows module ----------------------------------------------------------------------

std::string run(const std::string& command) {
    // Returns what the command wrote to standard output. The exit status is dropped and a failed
    // popen gives an empty string, so callers have to judge success by the text.
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
}

TEST(WindowsModule, ExportsImportTableAndLinkageByNameAndOrdinalUnderItsOwnName) {
    std::string gau = std::string(CVT_DIST_DIR) + "/Gauges/cvTalvero.gau";
    ASSERT_EQ(run("test -f '" + gau + "' && echo yes"), "yes\n") << "build the Windows module first: " << gau;
    std::string dump = run("i686-w64-mingw32-objdump -p '" + gau + "'");
    EXPECT_NE(dump.find("file format pei-i386"), std::string::npos);
    // The search is case-sensitive. The file path ends in .gau, so a path echoed in the dump
    // cannot satisfy it; the capitals must come from the name stored in the module.
    EXPECT_NE(dump.find("cvTalvero.GAU"), std::string::npos);
    // The export table: exactly two entries, ImportTable ordinal 1 and Linkage ordinal 2.
    std::size_t table = dump.find("[Ordinal/Name Pointer] Table");
    // substr throws if it is given npos as its start, so a missing table has to end the test here.
    // The cut runs up to the next blank line and keeps later sections out of the row checks.
    ASSERT_NE(table, std::string::npos);
    std::string names = dump.substr(table, dump.find("\n\n", table) - table);
    EXPECT_NE(names.find("[   0] ImportTable"), std::string::npos) << names;
    EXPECT_NE(names.find("[   1] Linkage"), std::string::npos) << names;
    // Rows are numbered from 0, so a row 2 would mean a third export.
    EXPECT_EQ(names.find("[   2]"), std::string::npos) << names;
    std::size_t base = dump.find("Ordinal Base");
    ASSERT_NE(base, std::string::npos);
    // The line for the ordinal base must end in 1. Added to row numbers 0 and 1, that gives
    // ordinals 1 and 2.
    EXPECT_EQ(dump.substr(base, dump.find('\n', base) - base).back(), '1');
    // Only system DLLs are needed.
    for (const char* runtime : {"libgcc", "libstdc++", "libwinpthread"})
        EXPECT_EQ(dump.find(runtime), std::string::npos) << runtime;
}

// What the module leaves to its loader: the C runtime's symbols and the Windows and DirectSound
// subset the host provides, by their Windows names.
TEST(LinuxModule, NeedsOnlyTheRuntimeAndTheWindowsSubsetFromItsHost) {
    const std::set<std::string> windows = {
        "FindWindowA",   "MessageBoxA",        "wsprintfA",     "FindResourceA",   "LoadResource",
        "LockResource",  "SizeofResource",     "CreateFileA",   "CreateFileMappingA", "MapViewOfFile",
        "UnmapViewOfFile", "CloseHandle",      "LocalAlloc",    "LocalFree",       "DirectSoundCreate",
        "GetFileSize",   "VirtualQuery"};
    // For an undefined symbol nm prints no address, which makes the name the second field. For the
    // defined symbols in the export test below it is the third.
    std::string out = run("nm -D --undefined-only '" + host::module_path() + "' | awk '{print $2}'");
    std::istringstream lines(out);
    std::set<std::string> windows_used;
    for (std::string sym; std::getline(lines, sym);) {
        if (windows.count(sym)) {
            windows_used.insert(sym);
            continue;
        }
        // Versioned runtime symbols carry a suffix such as @GLIBC, so they are found by substring.
        // The rfind calls with position 0 are prefix tests for names that come without a version.
        bool runtime = sym.find("@GLIBC") != std::string::npos || sym.find("@GLIBCXX") != std::string::npos ||
                       sym.find("@CXXABI") != std::string::npos || sym.find("@GCC") != std::string::npos ||
                       sym == "__gmon_start__" || sym.rfind("_ITM_", 0) == 0 ||
                       sym.rfind("__asan", 0) == 0 || sym.rfind("__ubsan", 0) == 0 ||
                       sym.rfind("__sanitizer", 0) == 0 ||
                       // the sanitizers' runtime takes these over, unversioned
                       sym == "memcpy" || sym == "memset" || sym == "memmove";
        EXPECT_TRUE(runtime) << sym;
    }
    // The set above only permits names, while these four must really be used. This also makes the
    // test fail when nm prints nothing and the loop has had nothing to check.
    for (const char* needed : {"DirectSoundCreate", "MessageBoxA", "FindWindowA", "CreateFileA"})
        EXPECT_TRUE(windows_used.count(needed)) << needed;
}

TEST(LinuxModule, ExportsOnlyImportTableAndLinkage) {
    // Sorting makes the result independent of symbol table order. The whole output is then
    // compared, so one extra export, or a failed nm, breaks the match.
    std::string out = run("nm -D --defined-only '" + host::module_path() + "' | awk '{print $3}' | sort");
    EXPECT_EQ(out, "ImportTable\nLinkage\n");
}

}  // namespace
