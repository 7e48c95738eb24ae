-- Helper functions that the client's SQL texts call. PSQL, Firebird 3.

SET TERM ^ ;

-- Calendar year of d; null gives null.
create or alter function f_year (d date)
returns integer deterministic
as
begin
  if (d is null) then return null;
  return extract(year from d);
end^

-- Month 1..12 of d.
create or alter function f_month (d date)
returns integer deterministic
as
begin
  if (d is null) then return null;
  return extract(month from d);
end^

-- ISO 8601 week number of d.
create or alter function f_weekofyear (d date)
returns integer deterministic
as
begin
  if (d is null) then return null;
  return extract(week from d);
end^

-- First n characters; the whole text when shorter.
create or alter function f_left (s varchar(8191), n integer)
returns varchar(8191) deterministic
as
begin
  if (s is null) then return null;
  if (n is null or n <= 0) then return '';
  return left(s, n);
end^

-- Last n characters; the whole text when shorter.
create or alter function f_right (s varchar(8191), n integer)
returns varchar(8191) deterministic
as
begin
  if (s is null) then return null;
  if (n is null or n <= 0) then return '';
  return right(s, n);
end^

-- n characters from the 0-based position i.
create or alter function f_mid (s varchar(8191), i integer, n integer)
returns varchar(8191) deterministic
as
begin
  if (s is null) then return null;
  if (i is null or i < 0) then i = 0;
  if (n is null or n <= 0) then return '';
  return substring(s from i + 1 for n);
end^

-- Characters from position m to position n, 1-based and inclusive.
create or alter function substr (s varchar(8191), m integer, n integer)
returns varchar(8191) deterministic
as
begin
  if (s is null) then return null;
  if (m is null or m < 1) then m = 1;
  if (n is null or n < m) then return '';
  return substring(s from m for n - m + 1);
end^

-- s without trailing blanks.
create or alter function rtrim (s varchar(8191))
returns varchar(8191) deterministic
as
begin
  if (s is null) then return null;
  return trim(trailing from s);
end^

-- 0-based position at which a occurs in the ';'-joined list b as a whole
-- item, -1 otherwise (also for a null or empty a).
create or alter function f_substr (a varchar(8191), b varchar(8191))
returns integer deterministic
as
declare variable p integer;
begin
  if (a is null or a = '' or b is null) then return -1;
  p = position(';' || a || ';' in ';' || b || ';');
  if (p = 0) then return -1;
  return p - 1;
end^

SET TERM ; ^
