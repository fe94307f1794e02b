#!/usr/bin/env bash
# Writes data/ziplist.txt, the place list the setup program ships, from the npm package
# zipcodes 8.0.0 (BSD licence; its LICENSE goes to licenses/ and is installed with the programs).
# The package is checked against its published integrity before anything is read from it.
#   scripts/make_ziplist.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
package="zipcodes@8.0.0"
integrity="sha512-V8NolFaJhsPamGeCv5lJdk60Q7JBiXI6e+8JDksPC1NJWZ0t7g1OFfqVLZb2Nc2F5jmf9JTdYdWJBnIhGBvtbA=="

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
tarball="$(npm pack "$package" --silent --ignore-scripts)"
actual="sha512-$(node -e 'const c=require("crypto"),f=require("fs");
process.stdout.write(c.createHash("sha512").update(f.readFileSync(process.argv[1])).digest("base64"))' "$tarball")"
if [ "$actual" != "$integrity" ]; then
  echo "make_ziplist: $tarball does not match its integrity ($actual)" >&2
  exit 1
fi
tar -xzf "$tarball"

# lib/codes.js only assigns data to exports; it is read as data all the same (no require).
node - "$work/package/lib/codes.js" "$work/ziplist.txt" <<'JS'
const fs = require("fs");
const [src, out] = process.argv.slice(2);
const text = fs.readFileSync(src, "utf8");
const start = text.indexOf("exports.codes = ") + "exports.codes = ".length;
const end = text.indexOf(";\nexports.", start) >= 0 ? text.indexOf(";\nexports.", start) : text.indexOf(";", start);
const codes = JSON.parse(text.slice(start, end));
const q = (s) => (s === "" ? "" : '"' + s + '"');
const row = (f) => f.map(q).join(",") + "\r\n";
const rows = Object.values(codes)
  .filter((c) => c.country === "US")
  .sort((a, b) => (a.zip < b.zip ? -1 : a.zip > b.zip ? 1 : 0));
let s = row(["City", "ST", "ZIP", "A/C", "FIPS", "County", "Pref?", "Type"]);
s += row(["Source: npm package zipcodes 8.0.0 - Copyright (c) 2007 Dav Glass - BSD License", "", " 0000", "", "", "", "", ""]);
for (const c of rows) {
  for (const v of [c.city, c.state, c.zip])
    if (/[",\r\n]/.test(v)) throw new Error("field with a separator: " + v);
  if (!/^\d{5}$/.test(c.zip) || !/^[A-Z]{2}$/.test(c.state)) throw new Error("bad row " + JSON.stringify(c));
  s += row([c.city, c.state, c.zip, "", "", "", "", ""]);
}
fs.writeFileSync(out, s);
console.log(rows.length + " places");
JS
cp "$work/ziplist.txt" "$here/data/ziplist.txt"
cp "$work/package/LICENSE" "$here/licenses/zipcodes-LICENSE"
