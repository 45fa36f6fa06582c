#pragma once
// Stage editing driven as the canvas drives it: cells, buttons, Shift, keys.
// Layers are compared as small pictures, one character per cell: '.' for an
// empty cell, otherwise the last digit of the graphic number.
#include <string>

#include "app/Project.h"
#include "stage/EditState.h"
#include "support/TestProject.h"

class cEditFixture : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        g_Project.m_bStageOpen = true;
        State().RebuildHistory(Stage());
    }

    static cEdStage& Stage() { return g_Project.m_Stage; }
    static cEdEditState& State() { return g_Project.m_EditState; }

    static void At(ePointer event, int x, int y, bool shift = false) {
        cEditTarget target = g_Project.EditTarget();
        State().PointerAtCell(target, event, x, y, shift);
    }
    // Left button down at one cell, moves through none, up at another.
    static void LeftDrag(int x0, int y0, int x1, int y1, bool shift = false) {
        At(ePointer::kLeftDown, x0, y0, shift);
        At(ePointer::kMove, x1, y1, shift);
        At(ePointer::kLeftUp, x1, y1, shift);
    }
    static void Click(int x, int y, bool shift = false) { LeftDrag(x, y, x, y, shift); }
    static void Key(eEditKey key, bool shift = false) {
        cEditTarget target = g_Project.EditTarget();
        State().Key(target, key, shift);
    }
    static bool Undo() {
        cEditTarget target = g_Project.EditTarget();
        return State().Undo(target);
    }
    static bool Redo() {
        cEditTarget target = g_Project.EditTarget();
        return State().Redo(target);
    }

    // A stage palette entry of layer T with this graphic, taken as the brush.
    template <class T>
    static void EntryBrush(uint16_t graphic) {
        auto& list = Stage().m_Palette.Of<T>();
        list.emplace_back().graphic = graphic;
        State().TakeBrush<T>(g_Project.EditTarget(), kPaletteStage, static_cast<long long>(list.size() - 1));
    }

    // Writes a picture into layer T with (x, y) as its top-left ('.' clears).
    template <class T>
    static void Put(int x, int y, const std::string& picture) {
        int column = 0, row = 0;
        for (char c : picture) {
            if (c == '\n') {
                ++row;
                column = 0;
                continue;
            }
            T record;
            if (c != '.') record.graphic = static_cast<uint16_t>(c - '0');
            Stage().Layer<T>()[Stage().CellIndex(x + column, y + row)] = record;
            ++column;
        }
    }

    // Layer T from (x, y), w × h cells, as a picture.
    template <class T>
    static std::string Picture(int x, int y, int w, int h) {
        std::string picture;
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < w; ++column) {
                const T& cell = Stage().Layer<T>()[Stage().CellIndex(x + column, y + row)];
                picture += cell.IsEmpty() ? '.' : static_cast<char>('0' + cell.graphic % 10);
            }
            picture += '\n';
        }
        return picture;
    }
    static std::string Blocks(int x, int y, int w, int h) { return Picture<cEdBlock>(x, y, w, h); }

    // A w × h brush picked with the right button from a picture written at (x, y)
    // of layer T; the picture is then cleared again.
    template <class T>
    static void PictureBrush(int x, int y, const std::string& picture, int w, int h) {
        Put<T>(x, y, picture);
        At(ePointer::kRightDown, x, y);
        At(ePointer::kMove, x + w - 1, y + h - 1);
        At(ePointer::kRightUp, x + w - 1, y + h - 1);
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < w; ++column) {
                Stage().Layer<T>()[Stage().CellIndex(x + column, y + row)] = T();
            }
        }
    }
};
