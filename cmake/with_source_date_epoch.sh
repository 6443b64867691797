#!/bin/sh
# Runs a command with SOURCE_DATE_EPOCH from the file that the build wrote it into.
#   with_source_date_epoch.sh <file> <command> [argument ...]
SOURCE_DATE_EPOCH=$(cat "$1") || exit 1
export SOURCE_DATE_EPOCH
shift
exec "$@"
