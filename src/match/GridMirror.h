#pragma once
#include <array>
#include <vector>

#include "board/LineGeometry.h"
#include "platform/FieldTable.h"

class Element;

// Between a game component's grid of cell elements and its board model: a cell's index in the grid, the
// element at an index, and the neighbour scan, whose fields the component shows as its direction arrays
// and scan position while the model's geometry says where its lines run.
class GridMirror {
  public:
    using Grid = std::vector<std::vector<Element*>>;
    using Slots = std::array<Element*, 2>;
    // A component's eight direction arrays, in their declaration order.
    using DirectionArrays = std::array<Slots*, kDirectionCount>;
    // A component's neighbour-scan fields.
    struct ScanFields {
        int& k;
        int& posRow;
        int& posCol;
        int& holdRow;
        int& holdColumn;
        DirectionArrays arrays;
    };
    // The scan fields of a game component; both games name them alike.
    template <class Component>
    static ScanFields FieldsOf(Component& component) {
        return {component.k,
                component.posRow,
                component.posCol,
                component.HoldInstanceRow,
                component.HoldInstanceCol,
                {&component.DiagonalTopLeft, &component.DiagonalTopRight, &component.DiagonalBottomLeft,
                 &component.DiagonalBottomRight, &component.VerticalTop, &component.VerticalBottom,
                 &component.HorizontalLeft, &component.HorizontalRight}};
    }

    // A game component's grid size and neighbour-scan fields as fields of its table.
    template <class Component>
    static void DescribeScan(FieldTable& table, const Component& component) {
        table.Add("Height", component.Height);
        table.Add("width", component.width);
        table.Add("k", component.k);
        table.Add("posRow", component.posRow);
        table.Add("posCol", component.posCol);
        table.Add("HoldInstanceRow", component.HoldInstanceRow);
        table.Add("HoldInstanceCol", component.HoldInstanceCol);
        table.Add("DiagonalTopLeft", component.DiagonalTopLeft);
        table.Add("DiagonalTopRight", component.DiagonalTopRight);
        table.Add("DiagonalBottomLeft", component.DiagonalBottomLeft);
        table.Add("DiagonalBottomRight", component.DiagonalBottomRight);
        table.Add("VerticalTop", component.VerticalTop);
        table.Add("VerticalBottom", component.VerticalBottom);
        table.Add("HorizontalLeft", component.HorizontalLeft);
        table.Add("HorizontalRight", component.HorizontalRight);
    }

    GridMirror() = default;
    // side is the grid's row count (the grid is square); entries the grid lacks count as absent.
    GridMirror(const Grid& grid, int side);

    int side() const { return side_; }
    // Index of the cell, first match row by row; kNoCell when it is not in the grid.
    int Locate(const Element* cell) const;
    // The cell at the index; null off the grid.
    Element* At(int index) const;

    // The neighbour scan: locates the cell (a cell not in the grid leaves the held position as it was),
    // then writes the cells around the held position into the direction arrays. Slots beyond the board are
    // not written; the cursor ends on the held position with k = 0.
    void Scan(const Element* cell, const ScanFields& fields);
    // The scan of the cell at the index.
    void ScanAt(int index, const ScanFields& fields);
    // Empties the sixteen slots of the direction arrays, every slot 0, then every slot 1: no cell is
    // scanned any more.
    void Empty(const ScanFields& fields);
    // The line windows through the scanned cell, as the direction arrays hold them; none once emptied.
    const LineWindows& ScannedWindows() const;

  private:
    int side_ = 0;
    std::array<Element*, LineGeometry::kMaxSide * LineGeometry::kMaxSide> cells_{};
    int held_ = 0;
    int scanned_ = kNoCell;
};
