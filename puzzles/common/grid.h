// The tables that puzzles are laid out in. Both kinds are indexed [row][column].
#pragma once

#include <type_traits>
#include <utility>

#include "platform/core/array.h"

namespace vellaro {

// Rows that may differ in length.
template <class T>
using Rows = List<List<T>>;

// Rows of one length. It is a type of its own because its record holds both lengths.
template <class T>
struct Grid : Rows<T> {
    using Rows<T>::Rows;

    Grid() = default;
    Grid(Rows<T> rows) : Rows<T>(std::move(rows)) {}
    static Grid blank(int height, int width) { return Rows<T>(height, List<T>(width)); }

    int height() const { return this->size(); }
    int width() const { return this->empty() ? 0 : this->front().size(); }

    template <class Archive>
    void record(Archive& archive) {
        archive.grid(*this);
    }
};

struct Cell {
    int row = -1, column = -1;

    bool operator==(const Cell&) const = default;
};

inline constexpr Cell noCell{};

constexpr Cell operator+(Cell cell, Cell step) { return {cell.row + step.row, cell.column + step.column}; }

// False past the end of a short row too: a missing cell is the table's edge.
template <class T>
bool hasCell(const Rows<T>& table, Cell cell) {
    return table.has(cell.row) && table[cell.row].has(cell.column);
}

template <class Table>
decltype(auto) at(Table& table, Cell cell) {
    return table[cell.row][cell.column];
}

// Calls visit(Cell), row by row.
template <class T, class Visit>
void forEachCell(const Rows<T>& table, Visit visit) {
    for (int row = 0; row < table.size(); ++row) {
        for (int column = 0; column < table[row].size(); ++column) visit(Cell{row, column});
    }
}

// The first cell that passes test(Cell), row by row; noCell when none does.
template <class T, class Test>
Cell findCell(const Rows<T>& table, Test test) {
    Cell found = noCell;
    forEachCell(table, [&](Cell cell) {
        if (found == noCell && test(cell)) found = cell;
    });
    return found;
}

template <class T, class Test>
bool everyCell(const Rows<T>& table, Test test) {
    return findCell(table, [&](Cell cell) { return !test(cell); }) == noCell;
}

// A table of the same shape that holds make(Cell).
template <class T, class Make>
auto mapCells(const Rows<T>& table, Make make) {
    Rows<std::invoke_result_t<Make, Cell>> result(table.size());
    forEachCell(table, [&](Cell cell) { result[cell.row].push_back(make(cell)); });
    return result;
}

// All items, row by row.
template <class T>
List<T> flattened(const Rows<T>& table) {
    List<T> items;
    for (const List<T>& row : table) items.insert(items.end(), row.begin(), row.end());
    return items;
}

}  // namespace vellaro
