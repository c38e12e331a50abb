#!/bin/sh
# The meta-object compiler of every target (AUTOMOC_EXECUTABLE, CMakeLists.txt), given only
# the project's include folders: moc reads the headers it can find for their macros, and
# through the Qt and system folders that was about 750 headers a source (0.8 CPU-seconds,
# some 290 sources), where the project's own give the same output (Q_OBJECT, signals,
# slots and properties are moc's own words). Its list of the files it read (the rerun
# dependencies) then names the project's headers only.
moc=$1
shift
for a in "$@"; do
  shift
  case $a in
    -I/usr/*) ;;
    *) set -- "$@" "$a" ;;
  esac
done
exec "$moc" "$@"
