// What the web build tells the pages besides the program's output: where each statement
// stands in the sources, for an editor that marks the statement that runs.
#pragma once

#include <string>

class Compilador;

// {"ficheros": [names], "sentencias": [[file, line, column] or null, by statement number],
// "metodos": {method number: [[position, statement number], ...]}}: a statement's number is
// the one its marker names, its file its place in "ficheros", its line and column from 1;
// each method lists where its markers stand in its code.
std::string describir_sentencias(const Compilador& c);
