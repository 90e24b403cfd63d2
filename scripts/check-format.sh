#!/usr/bin/env bash
# Checks the tracked C++ files under src/, tests/ and bench/ against the committed .clang-format.
#   scripts/check-format.sh                 list the files whose layout differs; fails if there are any
#   scripts/check-format.sh --diff          the same, with the change each one needs
#   scripts/check-format.sh --fix           rewrite those files in place
# Paths after the options narrow the check to those files or folders.
# The reference formatter is Debian 12's clang-format (14); other versions may lay some lines out differently.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=check
while (($#)); do
  case "$1" in
    --fix) mode=fix ;;
    --diff) mode=diff ;;
    -h | --help)
      sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    --) shift; break ;;
    -*) echo "check-format: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format is not installed; scripts/deps.sh installs it" >&2
  exit 2
fi
# A style file this version cannot read would make every file "differ"; say so once instead.
if ! "$clang_format" --style=file --dump-config >/dev/null; then
  echo "check-format: $clang_format cannot read .clang-format" >&2
  exit 2
fi

scope=(src tests bench)
(($#)) && scope=("$@")
files=()
while IFS= read -r -d '' f; do
  [[ -f "$f" ]] && files+=("$f")  # skip tracked files deleted in the work tree
done < <(git ls-files -z -- "${scope[@]}" | grep -zE '\.(cpp|cc|cxx|h|hpp|inl)$' || true)

if ((${#files[@]} == 0)); then
  echo "check-format: no C++ files under ${scope[*]}"
  exit 0
fi

if [[ $mode == fix ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$clang_format" -i --style=file
  echo "check-format: ran over ${#files[@]} file(s)"
  exit 0
fi

# One formatter per file keeps the list of offenders exact; they run side by side.
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c '"$0" --dry-run --Werror --style=file "$1" >/dev/null 2>&1 || printf "%s\n" "$1"' \
    "$clang_format" | sort)

if ((${#differ[@]} == 0)); then
  echo "check-format: all ${#files[@]} file(s) match .clang-format"
  exit 0
fi

echo "check-format: ${#differ[@]} of ${#files[@]} file(s) differ from .clang-format:"
for f in "${differ[@]}"; do
  echo "  $f"
  if [[ $mode == diff ]]; then
    "$clang_format" --style=file "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - | sed 's/^/    /' || true
  fi
done
echo "Fix: scripts/check-format.sh --fix FILE... (those files) or --fix alone (every file); --diff shows the changes."
exit 1
