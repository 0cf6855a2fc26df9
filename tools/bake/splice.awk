# Prints an SVG picture with the shared definitions and its includes spliced in.
# Variables: root (the pictures folder), depfile and target (for the build's dependency list).

function folderOf(path) {
  sub(/\/[^\/]*$/, "", path)
  return path
}

function exists(path,    line, found) {
  found = (getline line < path) > 0
  close(path)
  return found
}

# Prints a file as a symbol named after it, once.
function include(path,    line, id) {
  if (path in included) return
  included[path] = 1
  if (!exists(path)) {
    print FILENAME ": cannot include " path > "/dev/stderr"
    exit 1
  }
  dependencies = dependencies " " path
  id = path
  gsub(/^.*\/|\.svg$/, "", id)
  while ((getline line < path) > 0) {
    sub(/<svg /, "<symbol id=\"" id "\" overflow=\"visible\" ", line)
    sub(/<\/svg>/, "</symbol>", line)
    emit(line, path)
  }
  close(path)
}

function emit(line, path,    words) {
  if (line !~ /^ *<!-- include [^ ]+ -->$/) {
    print line
    return
  }
  split(line, words, " ")
  include(folderOf(path) "/" words[3])
}

{ emit($0, FILENAME) }

/<svg / && !spliced++ {
  include(root "/defs.svg")
  if (exists(folderOf(FILENAME) "/defs.svg")) include(folderOf(FILENAME) "/defs.svg")
}

END { if (depfile) print target ":" dependencies > depfile }
